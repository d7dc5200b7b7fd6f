/*
 * Watches the scene manager's count of refused loads once a frame and answers a change with the
 * notice line and, unless the game is stuck, a load of scene 0.
 */
#include "engine/scene/SceneFailNotice.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/NoticeLine.h"

namespace zv {

void SceneFailNotice::frameBegin() {
  SceneManager& scenes = engine_.scenes();
  GameObject* notice = notice_.get();
  if (scenes.refusedLoads() != seen_) {
    seen_ = scenes.refusedLoads();
    framesLeft_ = kFrames;
    if (!notice) {
      notice = &makeNoticeLine(engine_.world(), "SceneFailNotice", kSortOrder, 1, Input::kReferenceWidth / 2);
      setNoticeText(*notice, kText);
      notice_ = notice->shared_from_this();
    }
    notice->setActive(true);
    const std::vector<std::string>& list = scenes.list();
    stuck_ = list.empty() || scenes.currentIndex() == 0 || scenes.lastRefusedLoad() == list.front();
    if (!stuck_ && !scenes.pending()) scenes.load(0);
    return;
  }
  // The countdown pauses while stuck_ holds, so after sceneChanged clears it the line still shows
  // for the frames left.
  if (notice && !stuck_ && framesLeft_ > 0 && --framesLeft_ == 0) notice->setActive(false);
}

}  // namespace zv
