#pragma once
// Runs the store's in-app review flow (a request, then a launch with the token it grants) as a
// timed routine, and swaps the rate button for the error object when either step fails. The
// rating reward is paid before the flow starts (moregamespref.paraver), so a failure takes nothing
// back.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "sdk/ReviewService.h"

namespace zv::game {

class RManager : public Component {
 public:
  ReviewService* _reviewManager = nullptr;  // the service client of the running flow
  ReviewInfo _playReviewInfo;               // held from the request's answer until the launch is done
  Ref<GameObject> error;                    // shown when the flow fails
  Ref<GameObject> ratebtn;                  // hidden when the flow fails

  void btnbas();

  static void describe(ClassBuilder<RManager>& b) {
    b.field("error", &RManager::error);
    b.field("ratebtn", &RManager::ratebtn);
    b.op("btnbas", &RManager::btnbas);
    b.readOnly("_playReviewInfo", [](const RManager& m) { return m._playReviewInfo.token; });
  }

 private:
  Routine flow();
  void failed();
};

}  // namespace zv::game
