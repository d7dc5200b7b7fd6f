/*
 * Enters the parking mode's component classes in the registry, each under a text name spelled
 * exactly like its C++ class, lower-case ones included.
 */
#include "game/modes/parking/ParkingClasses.h"

#include "engine/core/Registry.h"
#include "game/modes/parking/Buttonspark.h"
#include "game/modes/parking/Paraver.h"
#include "game/modes/parking/ParkHint.h"
#include "game/modes/parking/ParkLevelBuilder.h"
#include "game/modes/parking/ParkManager.h"
#include "game/modes/parking/ParkPilot.h"
#include "game/modes/parking/ParkSensorDisplay.h"
#include "game/modes/parking/ParkStage.h"
#include "game/modes/parking/ParkTopView.h"
#include "game/modes/parking/SensorScript.h"
#include "game/modes/parking/SlotFit.h"
#include "game/modes/parking/parkpoint.h"
#include "game/modes/parking/prklevelsec.h"

namespace zv::game {

void registerParkingClasses(Registry& registry) {
  registry.add<ParkManager>("ParkManager");
  // Both stage classes are entered, but not their base ParkStage: its constructor is protected and
  // needs two trigger names, which Point1 and Point2 supply from their own default constructors.
  registry.add<Point1>("Point1");
  registry.add<Point2>("Point2");
  registry.add<parkpoint>("parkpoint");
  registry.add<SensorScript>("SensorScript");
  // Needs no arguments here, as its constructor passes the level key and count to LevelSelect.
  registry.add<prklevelsec>("prklevelsec");
  registry.add<Paraver>("Paraver");
  registry.add<Buttonspark>("Buttonspark");
  registry.add<ParkLevelBuilder>("ParkLevelBuilder");
  registry.add<ParkPilot>("ParkPilot");
  registry.add<ParkTopView>("ParkTopView");
  registry.add<ParkSensorDisplay>("ParkSensorDisplay");
  registry.add<ParkHint>("ParkHint");
  registry.add<SlotFit>("SlotFit");
}

}  // namespace zv::game
