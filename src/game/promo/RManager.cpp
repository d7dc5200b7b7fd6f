#include "game/promo/RManager.h"

#include <optional>

#include "engine/core/Engine.h"

namespace zv::game {

void RManager::btnbas() {
  startRoutine(flow());
}

void RManager::failed() {
  engine().log().write("error");
  if (ratebtn) ratebtn->setActive(false);
  if (error) error->setActive(true);
}

Routine RManager::flow() {
  _reviewManager = engine().system<ReviewService>();
  if (!_reviewManager) {
    failed();
    co_return;
  }
  // The answers land in shared slots: the service may answer after this routine has ended (its
  // object hidden or the scene gone), and then nobody reads them.
  auto requested = std::make_shared<std::optional<ReviewResult>>();
  _reviewManager->requestReviewFlow([requested](const ReviewResult& r) { *requested = r; });
  while (!*requested) co_await nextFrame();
  if (!(*requested)->ok) {
    failed();
    co_return;
  }
  _playReviewInfo = (*requested)->info;
  auto launched = std::make_shared<std::optional<ReviewResult>>();
  _reviewManager->launchReviewFlow(_playReviewInfo, [launched](const ReviewResult& r) { *launched = r; });
  while (!*launched) co_await nextFrame();
  _playReviewInfo = {};
  if (!(*launched)->ok) failed();
}

}  // namespace zv::game
