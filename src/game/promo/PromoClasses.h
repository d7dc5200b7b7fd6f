#pragma once
// The cross-promotion screen, the main menu's prompts, the review flow and the social rewards.
namespace zv {
class Registry;
}

namespace zv::game {

void registerPromoClasses(Registry& registry);

}  // namespace zv::game
