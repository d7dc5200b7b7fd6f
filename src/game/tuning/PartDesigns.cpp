// The design table of every part model: each row is a part, each piece a mesh placed in the part's
// own frame. Anchors (bonnet top, roof top, boot top) come from the car, so the rows fit all cars.
#include "game/tuning/CarParts.h"

namespace zv::game {

namespace {

constexpr Color rgb(int r, int g, int b) {
  return Color::rgb8(r, g, b);
}

constexpr Color kBlack = rgb(22, 22, 24), kCarbon = rgb(40, 42, 46), kChrome = rgb(215, 220, 228),
                kGold = rgb(212, 165, 40), kRed = rgb(200, 30, 30), kWhite = rgb(240, 240, 240),
                kBlue = rgb(30, 90, 210), kLime = rgb(120, 220, 40), kOrange = rgb(250, 130, 20),
                kGunmetal = rgb(80, 86, 96), kBronze = rgb(160, 105, 50), kPurple = rgb(130, 50, 190),
                kAmber = rgb(255, 190, 40);

// Tyre diameter and width, rim share, spoke count and width, rim, tyre and lip colours.
const WheelDesign kWheels[kWheelSets] = {
    {1.00f, 0.26f, 0.62f, 5, 0.07f, kChrome, kBlack, kChrome},        // 1 classic five-spoke
    {1.04f, 0.30f, 0.70f, 10, 0.03f, kGold, kBlack, kGold},           // 2 gold mesh
    {1.00f, 0.24f, 0.58f, 0, 0.00f, kWhite, kBlack, kGunmetal},       // 3 white steelie disc
    {1.08f, 0.32f, 0.74f, 3, 0.10f, kRed, kBlack, kBlack},            // 4 red tri-blade
    {1.02f, 0.28f, 0.66f, 6, 0.05f, kBlack, kBlack, kChrome},         // 5 black six-spoke, chrome lip
    {1.10f, 0.34f, 0.78f, 12, 0.025f, kChrome, kBlack, kChrome},      // 6 big chrome wire
    {0.96f, 0.24f, 0.60f, 4, 0.09f, kLime, kBlack, kLime},            // 7 lime four-spoke
    {1.04f, 0.30f, 0.68f, 7, 0.045f, kBronze, kBlack, kBronze},       // 8 bronze seven-spoke
    {1.06f, 0.36f, 0.72f, 8, 0.04f, kBlue, rgb(40, 40, 60), kWhite},  // 9 blue eight-spoke, wide
    {1.12f, 0.30f, 0.80f, 5, 0.12f, kPurple, kBlack, kGold},          // 10 purple deep-dish star
};

const std::vector<PartPiece> kScoopRows[kHoodScoops] = {
    // 1 small scoop
    {{"wedge", {0, 0.05f, 0}, {0.5f, 0.1f, 0.6f}, {}, kBlack}},
    // 2 long ramp
    {{"wedge", {0, 0.07f, -0.1f}, {0.7f, 0.14f, 1.0f}, {}, kCarbon},
     {"box", {0, 0.1f, -0.58f}, {0.6f, 0.06f, 0.04f}, {}, kBlack}},
    // 3 twin scoops
    {{"wedge", {-0.3f, 0.05f, 0}, {0.3f, 0.1f, 0.5f}, {}, kBlack},
     {"wedge", {0.3f, 0.05f, 0}, {0.3f, 0.1f, 0.5f}, {}, kBlack}},
    // 4 three vent slats
    {{"box", {0, 0.02f, -0.2f}, {0.7f, 0.03f, 0.08f}, {}, kBlack},
     {"box", {0, 0.02f, 0}, {0.7f, 0.03f, 0.08f}, {}, kBlack},
     {"box", {0, 0.02f, 0.2f}, {0.7f, 0.03f, 0.08f}, {}, kBlack}},
    // 5 cowl bulge
    {{"box", {0, 0.06f, 0}, {0.8f, 0.12f, 1.2f}, {}, kGunmetal},
     {"box", {0, 0.08f, -0.62f}, {0.8f, 0.08f, 0.04f}, {}, kBlack}},
    // 6 round intake
    {{"cylinder", {0, 0.08f, 0.1f}, {0.36f, 0.3f, 0.36f}, {90, 0, 0}, kChrome},
     {"cylinder", {0, 0.08f, 0.26f}, {0.28f, 0.02f, 0.28f}, {90, 0, 0}, kBlack}},
    // 7 shaker
    {{"box", {0, 0.06f, 0}, {0.5f, 0.12f, 0.5f}, {}, kBlack},
     {"cylinder", {0, 0.2f, 0.05f}, {0.3f, 0.16f, 0.3f}, {}, kRed}},
    // 8 blower with two stacks
    {{"box", {0, 0.1f, 0}, {0.55f, 0.2f, 0.45f}, {}, kChrome},
     {"cylinder", {-0.12f, 0.3f, 0}, {0.16f, 0.2f, 0.16f}, {}, kChrome},
     {"cylinder", {0.12f, 0.3f, 0}, {0.16f, 0.2f, 0.16f}, {}, kChrome}},
    // 9 orange race vents
    {{"wedge", {-0.35f, 0.04f, 0.1f}, {0.25f, 0.08f, 0.7f}, {}, kOrange},
     {"wedge", {0.35f, 0.04f, 0.1f}, {0.25f, 0.08f, 0.7f}, {}, kOrange},
     {"box", {0, 0.015f, 0}, {0.3f, 0.03f, 0.9f}, {}, kBlack}},
    // 10 supercharger with six stacks
    {{"box", {0, 0.12f, 0}, {0.6f, 0.24f, 0.7f}, {}, kGold},
     {"cylinder", {-0.18f, 0.34f, -0.2f}, {0.12f, 0.2f, 0.12f}, {}, kChrome},
     {"cylinder", {0, 0.34f, -0.2f}, {0.12f, 0.2f, 0.12f}, {}, kChrome},
     {"cylinder", {0.18f, 0.34f, -0.2f}, {0.12f, 0.2f, 0.12f}, {}, kChrome},
     {"cylinder", {-0.18f, 0.34f, 0.2f}, {0.12f, 0.2f, 0.12f}, {}, kChrome},
     {"cylinder", {0, 0.34f, 0.2f}, {0.12f, 0.2f, 0.12f}, {}, kChrome},
     {"cylinder", {0.18f, 0.34f, 0.2f}, {0.12f, 0.2f, 0.12f}, {}, kChrome}},
};

const std::vector<PartPiece> kRoofRows[kRoofItems] = {
    // 1 roof bars
    {{"box", {-0.55f, 0.04f, 0}, {0.05f, 0.08f, 1.3f}, {}, kBlack},
     {"box", {0.55f, 0.04f, 0}, {0.05f, 0.08f, 1.3f}, {}, kBlack},
     {"box", {0, 0.09f, 0.4f}, {1.2f, 0.04f, 0.05f}, {}, kChrome},
     {"box", {0, 0.09f, -0.4f}, {1.2f, 0.04f, 0.05f}, {}, kChrome}},
    // 2 cargo box
    {{"capsule", {0, 0.16f, 0}, {0.8f, 0.26f, 1.3f}, {90, 0, 0}, kWhite}},
    // 3 light bar
    {{"box", {0, 0.06f, 0.45f}, {1.2f, 0.1f, 0.12f}, {}, kBlack},
     {"cylinder", {-0.42f, 0.06f, 0.52f}, {0.14f, 0.04f, 0.14f}, {90, 0, 0}, kAmber},
     {"cylinder", {-0.14f, 0.06f, 0.52f}, {0.14f, 0.04f, 0.14f}, {90, 0, 0}, kAmber},
     {"cylinder", {0.14f, 0.06f, 0.52f}, {0.14f, 0.04f, 0.14f}, {90, 0, 0}, kAmber},
     {"cylinder", {0.42f, 0.06f, 0.52f}, {0.14f, 0.04f, 0.14f}, {90, 0, 0}, kAmber}},
    // 4 roof scoop
    {{"wedge", {0, 0.08f, 0.1f}, {0.6f, 0.16f, 0.7f}, {}, kCarbon}},
    // 5 shark fin
    {{"wedge", {0, 0.07f, -0.5f}, {0.08f, 0.14f, 0.35f}, {0, 180, 0}, kBlack}},
    // 6 roof wing
    {{"box", {0, 0.16f, -0.55f}, {1.3f, 0.03f, 0.3f}, {-8, 0, 0}, kRed},
     {"box", {-0.45f, 0.07f, -0.55f}, {0.04f, 0.14f, 0.12f}, {}, kBlack},
     {"box", {0.45f, 0.07f, -0.55f}, {0.04f, 0.14f, 0.12f}, {}, kBlack}},
    // 7 sign board
    {{"box", {0, 0.14f, 0}, {0.7f, 0.24f, 0.08f}, {}, kAmber},
     {"box", {0, 0.015f, 0}, {0.4f, 0.03f, 0.2f}, {}, kBlack}},
};

// Posts and a wing: `h` post height, `w` wing width, `d` wing depth, `tilt` degrees.
std::vector<PartPiece> wing(float h, float w, float d, float tilt, Color wingColor, Color postColor,
                            bool plates) {
  std::vector<PartPiece> p = {
      {"box", {-w * 0.3f, h * 0.5f, 0}, {0.05f, h, 0.12f}, {}, postColor},
      {"box", {w * 0.3f, h * 0.5f, 0}, {0.05f, h, 0.12f}, {}, postColor},
      {"box", {0, h + 0.02f, -0.02f}, {w, 0.035f, d}, {-tilt, 0, 0}, wingColor},
  };
  if (plates) {
    p.push_back({"box", {-w * 0.5f, h, -0.02f}, {0.03f, 0.18f, d + 0.06f}, {}, postColor});
    p.push_back({"box", {w * 0.5f, h, -0.02f}, {0.03f, 0.18f, d + 0.06f}, {}, postColor});
  }
  return p;
}

std::vector<PartPiece> withExtra(std::vector<PartPiece> base, std::vector<PartPiece> extra) {
  base.insert(base.end(), extra.begin(), extra.end());
  return base;
}

const std::vector<PartPiece>& spoilerRow(int n) {
  static const std::vector<PartPiece> rows[kSpoilers] = {
      // 1 boot lip
      {{"wedge", {0, 0.03f, -0.1f}, {1.5f, 0.06f, 0.25f}, {0, 180, 0}, kBlack}},
      // 2 ducktail
      {{"wedge", {0, 0.07f, -0.05f}, {1.6f, 0.14f, 0.45f}, {0, 180, 0}, kCarbon}},
      // 3 low wing
      wing(0.14f, 1.4f, 0.28f, 5, kBlack, kBlack, false),
      // 4 high wing
      wing(0.34f, 1.5f, 0.3f, 8, kRed, kBlack, false),
      // 5 GT wing with end plates
      wing(0.3f, 1.7f, 0.34f, 10, kCarbon, kBlack, true),
      // 6 double deck
      withExtra(wing(0.22f, 1.5f, 0.26f, 6, kWhite, kBlack, true),
                {{"box", {0, 0.36f, -0.05f}, {1.5f, 0.03f, 0.2f}, {-12, 0, 0}, kWhite}}),
      // 7 swan neck: posts hung from above
      withExtra(wing(0.4f, 1.6f, 0.32f, 4, kBlue, kBlue, true),
                {{"box", {0, 0.45f, 0.02f}, {0.5f, 0.04f, 0.1f}, {}, kBlack}}),
      // 8 whale tail
      {{"wedge", {0, 0.1f, -0.05f}, {1.7f, 0.2f, 0.6f}, {0, 180, 0}, kWhite},
       {"box", {0, 0.21f, -0.32f}, {1.8f, 0.03f, 0.14f}, {}, kBlack}},
      // 9 wide carbon wing on a lip
      withExtra(wing(0.2f, 1.9f, 0.36f, 7, kCarbon, kGunmetal, true),
                {{"wedge", {0, 0.03f, -0.1f}, {1.5f, 0.06f, 0.25f}, {0, 180, 0}, kCarbon}}),
      // 10 giant drift wing
      withExtra(wing(0.55f, 2.0f, 0.42f, 12, kOrange, kBlack, true),
                {{"box", {0, 0.62f, 0.12f}, {2.0f, 0.03f, 0.12f}, {-25, 0, 0}, kBlack}}),
  };
  return rows[n - 1];
}

}  // namespace

const WheelDesign& PartDesigns::wheel(int n) {
  return kWheels[n - 1];
}
const std::vector<PartPiece>& PartDesigns::hoodScoop(int n) {
  return kScoopRows[n - 1];
}
const std::vector<PartPiece>& PartDesigns::roofItem(int n) {
  return kRoofRows[n - 1];
}
const std::vector<PartPiece>& PartDesigns::spoiler(int n) {
  return spoilerRow(n);
}
const std::vector<PartPiece>& PartDesigns::stockSpoiler() {
  static const std::vector<PartPiece> lip = {{"box", {0, 0.015f, -0.08f}, {1.2f, 0.03f, 0.12f}, {}, kBlack}};
  return lip;
}

}  // namespace zv::game
