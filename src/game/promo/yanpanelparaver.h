#pragma once
// The main menu's side panel of social links: Instagram, YouTube and the web site. The Instagram and
// YouTube buttons count their presses in the progress store and pay 5000 on the second one, once;
// from then on the button shows as its mark. The addresses are settings (links.instagram,
// links.youtube, links.web) unless the scene gives them, and open through the URL service, which
// refuses anything but http, https and market addresses.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class yanpanelparaver : public Component {
 public:
  static constexpr int kSocialReward = 5000;

  Ref<GameObject> instagrampara;  // the Instagram reward button
  Ref<GameObject> instagramokey;  // its mark, once paid
  Ref<GameObject> youtubepara;    // the YouTube reward button
  Ref<GameObject> youtubeokey;    // its mark, once paid
  std::string instagram;
  std::string youtube;
  std::string website;

  void awake() override;
  void start() override;

  void intaparasay();
  void youtubeparasay();
  void instalink();
  void youtubelink();
  void weblink();

  static void describe(ClassBuilder<yanpanelparaver>& b) {
    b.field("instagrampara", &yanpanelparaver::instagrampara);
    b.field("instagramokey", &yanpanelparaver::instagramokey);
    b.field("youtubepara", &yanpanelparaver::youtubepara);
    b.field("youtubeokey", &yanpanelparaver::youtubeokey);
    b.field("instagram", &yanpanelparaver::instagram);
    b.field("youtube", &yanpanelparaver::youtube);
    b.field("website", &yanpanelparaver::website);
    b.op("intaparasay", &yanpanelparaver::intaparasay);
    b.op("youtubeparasay", &yanpanelparaver::youtubeparasay);
    b.op("instalink", &yanpanelparaver::instalink);
    b.op("youtubelink", &yanpanelparaver::youtubelink);
    b.op("weblink", &yanpanelparaver::weblink);
  }

 private:
  void rewardPress(std::string_view key, const Ref<GameObject>& button, const Ref<GameObject>& mark);
  void open(const std::string& url);
};

}  // namespace zv::game
