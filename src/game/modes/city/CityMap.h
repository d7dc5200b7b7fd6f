#pragma once
// The city that the police chase and free roam share, described once: a square grid of streets with
// a block of a given kind between every four crossroads, a harbour along the south edge, and the
// edges of the land where a car falls into a respawn volume. The builder makes the scene from this;
// the computer drivers find their way along its streets.
//
// Axes: x east, z north, metres; y up from the street surface.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace zv::game::city {

inline constexpr int kLines = 7;                                  // streets each way
inline constexpr int kBlocks = kLines - 1;                        // blocks each way
inline constexpr float kPitch = 48;                               // m between street centre lines
inline constexpr float kRoad = 12;                                // m, street width kerb to kerb
inline constexpr float kHalfSpan = kPitch * (kLines - 1) * 0.5f;  // m, centre to the outer streets
inline constexpr float kBlockHalf = (kPitch - kRoad) * 0.5f;      // m, centre of a block to its edge
inline constexpr float kSidewalk = 1;                             // m between the road and buildings
inline constexpr float kAlley = 5;                                // m, width of a block's alley

// The land: the streets and a strip of verge around them; past its edge a car falls.
inline constexpr float kLandWest = -172, kLandEast = 172, kLandNorth = 172;
inline constexpr float kQuay = -162;      // m, z of the harbour's edge
inline constexpr float kWaterLevel = -2;  // m

// Kinds of block, one letter each in the layout.
enum class Block : char {
  Towers = 'T',   // four towers with alleys between them, both ways
  AlleyNS = 'A',  // two buildings and a north-south alley
  AlleyEW = 'L',  // two buildings and an east-west alley
  Hall = 'H',     // one large low building
  Park = 'P',     // grass and trees
  Deck = 'D',     // a car park whose roof a ramp leads up to
  Square = 'S',   // an open square with a fountain
};

// Rows from north to south, columns from west to east.
inline constexpr std::array<std::string_view, kBlocks> kLayout{
    "TALHDT",  //
    "HTSATL",  //
    "ALPPHT",  //
    "TDPPAH",  //
    "LHTSDA",  //
    "TATHLS",  //
};

// A straight ramp: its foot on the street, its top `rise` m up, `run` m further along `yaw`.
struct Ramp {
  Vec3 foot;
  float yaw;    // degrees, heading from the foot to the top
  float run;    // m along the ground
  float rise;   // m
  float width;  // m
};

// A point where a car that fell off the map is put back, with the region it serves.
struct SpawnPoint {
  Vec3 position;
  Vec3 volumeCentre, volumeSize;  // the respawn volume below the edge it serves (m)
};

inline constexpr float kDeckHeight = 3.5f;                          // m, roof of a car park
inline constexpr float kDeckRamp = 13;                              // m, run of each of its ramps
inline constexpr float kDeckRoof = 2 * kBlockHalf - 2 * kDeckRamp;  // m, depth of its roof

Block blockAt(int row, int column);
Vec3 blockCentre(int row, int column);
// Centre line of street `k` (0 = west / south).
float streetLine(int k);

// The crossroads, numbered x index + kLines * z index.
inline constexpr int kNodes = kLines * kLines;
Vec3 node(int index);
int nearestNode(Vec3 p);
// The crossroads a driver on the streets should make for on its way to `goal`: along the street it is
// on, the end of that stretch from which the way on is shortest; the nearest one when it is off the
// streets. `passed` m from a crossroads it counts as there.
int nodeTowards(Vec3 p, int goal, float passed);
// Streets between two crossroads along the grid.
int gridSteps(int a, int b);
// The crossroads after `from` on a shortest way along the streets to `to` (`to` itself when adjacent,
// `from` when they are the same).
int nextNode(int from, int to);
// True if `p` lies on a street (not inside a block).
bool onStreet(Vec3 p);

// The ramp of a car-park block, the jump ramps of the parks, and the way up every deck.
std::vector<Ramp> ramps();
const std::vector<SpawnPoint>& spawnPoints();

}  // namespace zv::game::city
