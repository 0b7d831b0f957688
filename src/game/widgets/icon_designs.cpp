/*
 * Describes the game's icons as named paint functions built from signed distance shapes: a
 * negative value lies inside, Union joins, Intersect keeps the overlap and Subtract cuts.
 * GameIconDesigns runs four helpers that append to one list. Nothing is painted at that point,
 * since each design holds a lambda that is handed its IconPainter later, so the lambdas capture
 * levels, styles and local shapes by value. Within a lambda, later Shape and Flat calls lie over
 * earlier ones, so their order decides what is hidden.
 */
#include "game/widgets/icon_designs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "platform/ui/icon_painter.h"
#include "platform/ui/icon_shapes.h"

namespace game {

namespace {

using namespace rs::ui::shapes;
using glm::vec2;
using rs::ui::Color;
using rs::ui::IconDesign;
using rs::ui::IconPainter;
using rs::ui::IconStyle;
using rs::ui::Sdf;

constexpr float kPi = std::numbers::pi_v<float>;

// Sets only the two gradient colours; outline, gloss and shadow keep the defaults of IconStyle
// unless a design changes them on its own copy.
IconStyle Style(Color top, Color bottom) {
  IconStyle s;
  s.top = top;
  s.bottom = bottom;
  return s;
}

const IconStyle kBrass = Style({1.0f, 0.88f, 0.45f, 1}, {0.72f, 0.48f, 0.13f, 1});
const IconStyle kCopper = Style({0.98f, 0.62f, 0.42f, 1}, {0.62f, 0.28f, 0.14f, 1});
const IconStyle kDull = Style({0.62f, 0.58f, 0.5f, 1}, {0.34f, 0.31f, 0.27f, 1});
const IconStyle kGrey = Style({0.66f, 0.67f, 0.7f, 1}, {0.36f, 0.37f, 0.41f, 1});
const IconStyle kWhite = Style({1.0f, 1.0f, 1.0f, 1}, {0.78f, 0.8f, 0.87f, 1});
const IconStyle kRed = Style({1.0f, 0.38f, 0.32f, 1}, {0.7f, 0.1f, 0.1f, 1});
const IconStyle kGold = Style({1.0f, 0.92f, 0.38f, 1}, {0.9f, 0.55f, 0.08f, 1});
const IconStyle kGreen = Style({0.55f, 1.0f, 0.42f, 1}, {0.1f, 0.62f, 0.22f, 1});
const IconStyle kSteel = Style({0.62f, 0.66f, 0.72f, 1}, {0.3f, 0.33f, 0.38f, 1});
const Color kDark{0.08f, 0.08f, 0.12f, 0.85f};

// Part icons get richer colours as their level rises.
IconStyle Tier(int level) {
  // With kPartLevels at 4, the default case is level 3. Raising that count without adding cases
  // here would give the extra levels the same colours as level 3.
  switch (level) {
    case 0:
      return Style({0.82f, 0.84f, 0.88f, 1}, {0.45f, 0.48f, 0.54f, 1});
    case 1:
      return Style({0.55f, 0.95f, 0.45f, 1}, {0.14f, 0.52f, 0.2f, 1});
    case 2:
      return Style({0.48f, 0.78f, 1.0f, 1}, {0.14f, 0.34f, 0.82f, 1});
    default:
      return Style({1.0f, 0.86f, 0.35f, 1}, {0.86f, 0.42f, 0.08f, 1});
  }
}

// A shape scaled by k about a centre (k > 0).
float Scaled(const Sdf& sdf, vec2 p, vec2 centre, float k) { return sdf((p - centre) / k + centre) * k; }

// Boxes take a centre and half sizes: the case spans y from -0.81 to 0.15, and the slightly wider
// rim at -0.82 overlaps its lower end so that the two join.
float BulletCasing(vec2 p) {
  return Union(Box(p, {0, -0.33f}, {0.25f, 0.48f}, 0.04f), Box(p, {0, -0.82f}, {0.29f, 0.05f}, 0.02f));
}
float BulletHead(vec2 p) { return Capsule(p, {0, 0.12f}, {0, 0.55f}, 0.23f); }

float RocketBody(vec2 p) {
  return Union(Box(p, {0, -0.15f}, {0.2f, 0.5f}, 0.05f), Triangle(p, {-0.2f, 0.33f}, {0.2f, 0.33f}, {0, 0.88f}));
}
float RocketFins(vec2 p) {
  // Folds the left half onto the right, so the one fin triangle below appears on both sides.
  p.x = std::abs(p.x);
  return Union(Triangle(p, {0.15f, -0.15f}, {0.48f, -0.78f}, {0.15f, -0.62f}), Box(p, {0, -0.7f}, {0.12f, 0.1f}));
}

void Rocket(IconPainter& painter, const IconStyle& body, const IconStyle& trim) {
  painter.Shape(RocketFins, trim);
  painter.Shape(RocketBody, body);
  painter.Flat(
      [](vec2 p) {
        return Intersect(Triangle(p, {-0.2f, 0.33f}, {0.2f, 0.33f}, {0, 0.88f}), -RocketBody(p));
      },
      trim.bottom);
  painter.Flat([](vec2 p) { return Box(p, {0, 0.05f}, {0.2f, 0.05f}); }, trim.top);
}

float Pistol(vec2 p) {
  const float slide = Box(p, {0.05f, 0.22f}, {0.58f, 0.15f}, 0.05f);
  // Turned about a point close to its own centre, so the grip tilts in place instead of swinging
  // away from the slide.
  const float grip = Box(Rotate(p, -0.3f, {-0.3f, -0.25f}), {-0.3f, -0.28f}, {0.15f, 0.36f}, 0.07f);
  // The second term is negative only below y = 0.05, which keeps the lower part of the ring. The
  // slide's lower edge is at 0.22 - 0.15 = 0.07, just above the cut.
  const float guard = Intersect(Ring(p, {0.0f, 0.0f}, 0.14f, 0.04f), p.y - 0.05f);
  return Union(Union(slide, grip), guard);
}

// A long barrel over a pump, and a stock sloping down behind.
float Shotgun(vec2 p) {
  const float barrel = Box(p, {0.12f, 0.16f}, {0.62f, 0.07f}, 0.03f);
  const float pump = Box(p, {0.3f, 0.02f}, {0.22f, 0.07f}, 0.04f);
  const float body = Box(p, {-0.35f, 0.1f}, {0.2f, 0.13f}, 0.04f);
  // The pivot lies on the body's rear edge, -0.35 - 0.2 = -0.55, so the stock stays attached
  // whatever its angle.
  const float stock = Box(Rotate(p, 0.35f, {-0.55f, 0.0f}), {-0.7f, 0.02f}, {0.2f, 0.11f}, 0.05f);
  return Union(Union(barrel, pump), Union(body, stock));
}

// A body with a curved magazine under it, a stock behind and a barrel in front.
float Rifle(vec2 p) {
  const float body = Box(p, {-0.05f, 0.12f}, {0.42f, 0.13f}, 0.04f);
  const float barrel = Box(p, {0.52f, 0.15f}, {0.2f, 0.045f}, 0.02f);
  // The pivot is near the top of the magazine, so the tilt moves mostly its lower end and the top
  // stays under the body.
  const float magazine = Box(Rotate(p, -0.3f, {0.05f, -0.05f}), {0.05f, -0.2f}, {0.09f, 0.22f}, 0.04f);
  const float grip = Box(Rotate(p, -0.3f, {-0.25f, -0.05f}), {-0.25f, -0.15f}, {0.07f, 0.16f}, 0.04f);
  const float stock = Box(p, {-0.62f, 0.07f}, {0.18f, 0.14f}, 0.05f);
  return Union(Union(Union(body, barrel), Union(magazine, grip)), stock);
}

float Wrench(vec2 p) {
  const vec2 head(0.38f, 0.38f);
  const float handle = Capsule(p, {-0.6f, -0.6f}, {0.3f, 0.3f}, 0.12f);
  const float jaw =
      Subtract(Circle(p, head, 0.3f), Box(Rotate(p, -kPi / 4, head), head + vec2(0, 0.2f), {0.1f, 0.22f}));
  return Union(handle, jaw);
}

float UpArrow(vec2 p, vec2 c, float size) {
  const vec2 q = (p - c) / size;
  // The arrow is drawn in its own units and the distance is multiplied back by `size`; otherwise
  // outlines and soft edges based on it would change width with the scale. At size 0.45 the tip is
  // 0.75 * 0.45 = 0.34 above `c`.
  return Union(Triangle(q, {-0.6f, 0.0f}, {0.6f, 0.0f}, {0.0f, 0.75f}), Box(q, {0, -0.38f}, {0.26f, 0.4f}, 0.05f)) *
         size;
}

// The HUD's own signs: shots, coins, the lesson's hand, tick, lock and crosshair.
void AddHudDesigns(std::vector<IconDesign>& d) {
  d.push_back({"bullet", [](IconPainter& p) {
                 p.Shape(BulletCasing, kBrass);
                 // The head reaches down to 0.12 - 0.23 = -0.11, below the case's top at 0.15, so
                 // no gap shows between them.
                 p.Shape(BulletHead, kCopper);
                 p.Flat([](vec2 q) { return Box(q, {0, -0.72f}, {0.25f, 0.015f}); }, {0, 0, 0, 0.3f});
               }});
  d.push_back({"bullet_spent", [](IconPainter& p) {
                 p.Shape(BulletCasing, kDull);
                 // A dark slot just under the case's top edge stands for the open mouth, where the
                 // full bullet has its head.
                 p.Flat([](vec2 q) { return Box(q, {0, 0.11f}, {0.18f, 0.035f}, 0.03f); }, kDark);
               }});
  d.push_back({"rocket", [](IconPainter& p) { Rocket(p, kWhite, kRed); }});
  d.push_back({"rocket_spent", [](IconPainter& p) { Rocket(p, kGrey, kDull); }});
  d.push_back({"coin", [](IconPainter& p) {
                 p.Shape([](vec2 q) { return Circle(q, {0, 0}, 0.8f); }, kGold);
                 p.Flat([](vec2 q) { return Ring(q, {0, 0}, 0.6f, 0.035f); }, {0.72f, 0.42f, 0.04f, 0.9f});
                 // Works on a copy, so the thinner outline and missing shadow of the emblem leave
                 // the coin's own style alone.
                 IconStyle emblem = kGold;
                 emblem.outline = {0.72f, 0.42f, 0.04f, 1};
                 emblem.outlineWidth = 0.035f;
                 emblem.shadow = 0.0f;
                 // A square turned by 45 degrees gives a diamond. Its corners are about 0.22 *
                 // 1.41 = 0.31 from the centre, well within the ring at 0.6.
                 p.Shape([](vec2 q) { return Box(Rotate(q, kPi / 4), {0, 0}, {0.22f, 0.22f}, 0.05f); }, emblem);
               }});
  d.push_back({"hand", [](IconPainter& p) {
                 p.Shape(
                     [](vec2 q) {
                       q = Rotate(q, 0.25f);
                       // The palm comes first, then one long finger ending at y = 0.7, two short
                       // folded ones ending at 0.1 and 0.03, and a slanted thumb. All use the
                       // turned `q`, so the hand leans as one piece.
                       float h = Box(q, {0.06f, -0.38f}, {0.33f, 0.32f}, 0.16f);
                       h = Union(h, Capsule(q, {-0.13f, -0.2f}, {-0.13f, 0.7f}, 0.13f));
                       h = Union(h, Capsule(q, {0.08f, -0.12f}, {0.08f, 0.1f}, 0.12f));
                       h = Union(h, Capsule(q, {0.27f, -0.14f}, {0.27f, 0.03f}, 0.11f));
                       return Union(h, Capsule(q, {-0.3f, -0.4f}, {-0.52f, -0.1f}, 0.12f));
                     },
                     kWhite);
               }});
  d.push_back({"tick", [](IconPainter& p) {
                 p.Shape(
                     [](vec2 q) {
                       // Both strokes share the point (-0.15, -0.45) and the same radius, which
                       // makes the corner round and without a notch.
                       return Union(Capsule(q, {-0.55f, 0.0f}, {-0.15f, -0.45f}, 0.15f),
                                    Capsule(q, {-0.15f, -0.45f}, {0.6f, 0.5f}, 0.15f));
                     },
                     kGreen);
               }});
  d.push_back(
      {"lock", [](IconPainter& p) {
         p.Shape(
             [](vec2 q) {
               // Keeps the ring above y = 0.15, leaving an arch open at the bottom.
               const float arch = Intersect(Ring(q, {0, 0.2f}, 0.33f, 0.09f), 0.15f - q.y);
               vec2 leg(std::abs(q.x), q.y);
               // The legs span y from -0.06 to 0.22, overlapping the arch's cut at 0.15 and the
               // lock body's top at 0.02. The mirrored x draws both from one box.
               return Union(arch, Box(leg, {0.33f, 0.08f}, {0.09f, 0.14f}));
             },
             kSteel);
         p.Shape([](vec2 q) { return Box(q, {0, -0.38f}, {0.5f, 0.4f}, 0.1f); }, kGold);
         p.Flat([](vec2 q) { return Union(Circle(q, {0, -0.3f}, 0.1f), Box(q, {0, -0.46f}, {0.045f, 0.13f})); }, kDark);
       }});
  d.push_back({"crosshair", [](IconPainter& p) {
                 IconStyle s = kWhite;
                 s.outlineWidth = 0.05f;
                 s.gloss = 0.0f;
                 s.shadow = 0.0f;
                 p.Shape(
                     [](vec2 q) {
                       // Folding both axes lets one capsule serve as the upper and lower line and
                       // the other as the left and right one.
                       const vec2 a = glm::abs(q);
                       float c = Ring(q, {0, 0}, 0.55f, 0.045f);
                       c = Union(c, Capsule(a, {0.0f, 0.38f}, {0.0f, 0.85f}, 0.045f));
                       c = Union(c, Capsule(a, {0.38f, 0.0f}, {0.85f, 0.0f}, 0.045f));
                       return Union(c, Circle(q, {0, 0}, 0.07f));
                     },
                     s);
               }});
}

// A part's icon at every level: each level a little bigger and in the next tier's colours.
void AddPartLevelDesigns(std::vector<IconDesign>& d) {
  for (int level = 0; level < kPartLevels; ++level) {
    const float l = static_cast<float>(level);
    const IconStyle tier = Tier(level);
    // Taken by value into the lambdas below, which stay in the list after this loop's locals are
    // gone.
    d.push_back(
        {"muzzle_" + std::to_string(level), [=](IconPainter& p) {
           p.Shape([](vec2 q) { return Box(q, {-0.4f, 0}, {0.45f, 0.14f}, 0.04f); }, kSteel);
           // Half sizes grow from 0.3 by 0.2 at level 0 to 0.42 by 0.32 at level 3.
           p.Shape([=](vec2 q) { return Box(q, {0.32f, 0}, {0.3f + 0.04f * l, 0.2f + 0.04f * l}, 0.07f); }, tier);
           p.Flat(
               [=](vec2 q) {
                 // Starts far outside any shape, so the first Union simply takes the first box.
                 float v = 1e9f;
                 // Draws level + 1 slots centred on x = 0.32. At level 3 the offsets are -1.5,
                 // -0.5, 0.5 and 1.5 times 0.15, which puts the outer slots at 0.095 and 0.545.
                 for (int i = 0; i <= level; ++i)
                   v = Union(v, Box(q, {0.32f + (static_cast<float>(i) - l / 2) * 0.15f, 0},
                                    {0.035f, 0.12f + 0.03f * l}, 0.02f));
                 return v;
               },
               kDark);
         }});
    d.push_back({"scope_" + std::to_string(level), [=](IconPainter& p) {
                   // Half the tube's length, 0.5 at level 0 and 0.68 at level 3. Both end pieces
                   // are placed from it, so they follow the ends as the tube grows.
                   const float reach = 0.5f + 0.06f * l;
                   p.Shape([](vec2 q) { return Box(q, {0, -0.22f}, {0.14f, 0.14f}, 0.03f); }, kSteel);
                   p.Shape(
                       [=](vec2 q) {
                         float s = Box(q, {0, 0.08f}, {reach, 0.13f}, 0.1f);
                         s = Union(s, Box(q, {reach - 0.05f, 0.08f}, {0.14f, 0.2f + 0.03f * l}, 0.06f));
                         return Union(s, Box(q, {-reach + 0.04f, 0.08f}, {0.1f, 0.18f}, 0.05f));
                       },
                       tier);
                   p.Flat(
                       [=](vec2 q) {
                         float v = 1e9f;
                         // Draws one band per level. Level 0 has none: the distance stays at 1e9
                         // everywhere and the call leaves no mark.
                         for (int i = 0; i < level; ++i)
                           v = Union(v, Box(q, {-0.2f + static_cast<float>(i) * 0.14f, 0.08f}, {0.025f, 0.13f}));
                         return v;
                       },
                       {0, 0, 0, 0.35f});
                 }});
    d.push_back(
        {"magazine_" + std::to_string(level), [=](IconPainter& p) {
           // Each level adds 0.05 to the half height while the centre drops by 0.06, so the growth
           // goes almost wholly downwards: the top moves only from 0.42 to 0.39, the bottom from
           // -0.42 to -0.75.
           const float half = 0.42f + 0.05f * l;
           // The round's centre is 0.04 above the magazine's top edge. It is painted first so that
           // the magazine covers its lower part.
           p.Shape([=](vec2 q) { return Circle(Rotate(q, 0.25f), {0, -0.06f * l + half + 0.04f}, 0.14f); }, kCopper);
           p.Shape([=](vec2 q) { return Box(Rotate(q, 0.25f), {0, -0.06f * l}, {0.26f, half}, 0.08f); }, tier);
           p.Flat(
               [=](vec2 q) {
                 const vec2 r = Rotate(q, 0.25f);
                 float v = 1e9f;
                 // Stripes count up from 0.2 above the bottom edge in steps of 0.16: at level 3
                 // they are at -0.55, -0.39, -0.23 and -0.07.
                 for (int i = 0; i <= level; ++i)
                   v = Union(v, Box(r, {0, -0.06f * l - half + 0.2f + static_cast<float>(i) * 0.16f}, {0.2f, 0.025f}));
                 return v;
               },
               {0, 0, 0, 0.3f});
         }});
    d.push_back({"launcher_" + std::to_string(level), [=](IconPainter& p) {
                   const int tubes = level + 1;
                   // Centres the tubes about y = 0: one tube sits at 0, four at -0.54, -0.18, 0.18
                   // and 0.54. The step of 0.36 leaves 0.06 between tubes 0.3 high.
                   auto y = [=](int i) { return (static_cast<float>(i) - static_cast<float>(tubes - 1) / 2) * 0.36f; };
                   p.Shape(
                       [=](vec2 q) {
                         float v = 1e9f;
                         // The warheads start at x = 0.38, inside the tubes that end at -0.12 +
                         // 0.55 = 0.43, so the tubes painted next hide their bases.
                         for (int i = 0; i < tubes; ++i)
                           v = Union(v, Triangle(q, {0.38f, y(i) - 0.11f}, {0.38f, y(i) + 0.11f}, {0.7f, y(i)}));
                         return v;
                       },
                       kRed);
                   p.Shape(
                       [=](vec2 q) {
                         float v = 1e9f;
                         for (int i = 0; i < tubes; ++i) v = Union(v, Box(q, {-0.12f, y(i)}, {0.55f, 0.15f}, 0.06f));
                         return v;
                       },
                       tier);
                 }});
  }
}

// The mode switch button's frames, from each gun to the wrench.
void AddModeSwitchDesigns(std::vector<IconDesign>& d) {
  // One flip-book per gun ("mode_switch_<frame>" the pistol's, "mode_switch_shotgun_<frame>",
  // "mode_switch_rifle_<frame>"), so the button shows the gun in hand.
  using GunShape = float (*)(vec2);
  // The order here is also the order in the list: three guns with kModeSwitchFrames designs each,
  // 18 in all.
  const std::pair<const char*, GunShape> guns[] = {{"", Pistol}, {"shotgun_", Shotgun}, {"rifle_", Rifle}};
  for (const auto& entry : guns) {
    // Plain locals: the browser build's clang cannot capture structured bindings in a lambda.
    const char* prefix = entry.first;
    const GunShape gun = entry.second;
    for (int frame = 0; frame < kModeSwitchFrames; ++frame) {
      // Runs from 0 on the first frame to 1 on the last, in steps of 0.2 for six frames. The test
      // avoids dividing by zero when there is a single frame.
      const float t =
          kModeSwitchFrames > 1 ? static_cast<float>(frame) / static_cast<float>(kModeSwitchFrames - 1) : 0.0f;
      // Eases both ends: t = 0.2 gives 0.104 and t = 0.8 gives 0.896. Colour, outline and turn all
      // follow this value, the turn reaching pi / 4, or 45 degrees, at 1.
      const float blend = t * t * (3.0f - 2.0f * t);
      d.push_back(
          {std::string("mode_switch_") + prefix + std::to_string(frame), [=](IconPainter& p) {
             IconStyle s = Style(glm::mix(kSteel.top, kGold.top, blend), glm::mix(kSteel.bottom, kGold.bottom, blend));
             // The gun turns a quarter as it melts into the wrench.
             p.Shape([=](vec2 q) { return glm::mix(gun(Rotate(q, -blend * kPi / 4)), Wrench(q), blend); }, s);
             // The arrow waits until t passes 0.4, so frames 0 to 2 have none and frames 3, 4 and
             // 5 show it at about 0.33, 0.67 and full size.
             const float grow = glm::clamp((t - 0.4f) / 0.6f, 0.0f, 1.0f);
             // Also keeps Scaled from dividing by a zero factor.
             if (grow > 0.0f)
               p.Shape(
                   [=](vec2 q) {
                     // Scales about the arrow's own centre, so it grows on the spot.
                     return Scaled([](vec2 r) { return UpArrow(r, {0.55f, -0.45f}, 0.45f); }, q, {0.55f, -0.45f}, grow);
                   },
                   kGreen);
           }});
    }
  }
}

// The sound and haptics switches, the evolve arrow and the player's heart.
void AddSwitchDesigns(std::vector<IconDesign>& d) {
  // The sound switch: a speaker with its waves, or crossed out.
  const auto speaker = [](vec2 q) {
    // The cone's tip is cut off at x = -0.4, inside the box, whose right edge is at -0.29, so the
    // two parts merge.
    return Union(Box(q, {-0.45f, 0}, {0.16f, 0.2f}, 0.03f),
                 Intersect(Triangle(q, {-0.45f, 0}, {0.05f, 0.55f}, {0.05f, -0.55f}), -0.4f - q.x));
  };
  d.push_back({"sound_on", [=](IconPainter& p) {
                 p.Shape(
                     [=](vec2 q) {
                       const float waves = Union(Intersect(Ring(q, {0.05f, 0}, 0.3f, 0.06f), 0.12f - q.x),
                                                 Intersect(Ring(q, {0.05f, 0}, 0.55f, 0.06f), 0.2f - q.x));
                       // Limits the waves to a wedge opening to the right from (0.05, 0): at x =
                       // 0.55 only points with y between -0.4 and 0.4 remain.
                       return Union(speaker(q), Intersect(waves, std::abs(q.y) - 0.8f * (q.x - 0.05f)));
                     },
                     kWhite);
               }});
  d.push_back({"sound_off", [=](IconPainter& p) {
                 p.Shape(
                     [=](vec2 q) {
                       // Moves the origin to x = 0.45, so the cross can be written about zero to
                       // the right of the speaker.
                       const vec2 m(q.x - 0.45f, q.y);
                       return Union(speaker(q), Union(Capsule(m, {-0.22f, -0.22f}, {0.22f, 0.22f}, 0.07f),
                                                      Capsule(m, {-0.22f, 0.22f}, {0.22f, -0.22f}, 0.07f)));
                     },
                     kWhite);
               }});
  d.push_back({"evolve", [](IconPainter& p) {
                 p.Shape([](vec2 q) { return UpArrow(q, {0, -0.1f}, 1.05f); }, kGreen);
               }});
  // A phone shaking: the haptics switch. "vibrate_off" strikes it through.
  auto phone = [](vec2 q) {
    float v = Subtract(Box(q, {0, 0}, {0.26f, 0.5f}, 0.09f), Box(q, {0, 0.02f}, {0.18f, 0.36f}, 0.02f));
    // Two bars on each side, the outer ones shorter, suggest the shaking.
    for (float side : {-1.0f, 1.0f}) {
      v = Union(v, Capsule(q, {side * 0.45f, -0.22f}, {side * 0.45f, 0.22f}, 0.05f));
      v = Union(v, Capsule(q, {side * 0.64f, -0.12f}, {side * 0.64f, 0.12f}, 0.05f));
    }
    return v;
  };
  d.push_back({"vibrate", [=](IconPainter& p) { p.Shape(phone, kWhite); }});
  d.push_back({"vibrate_off", [=](IconPainter& p) {
                 p.Shape(phone, kGrey);
                 p.Shape([](vec2 q) { return Capsule(q, {-0.6f, -0.6f}, {0.6f, 0.6f}, 0.07f); }, kRed);
               }});
  d.push_back({"heart", [](IconPainter& p) {
                 // Multiplying the point by 1.15 shrinks the heart to about 0.87 of its size, and
                 // dividing the result restores true distances. The offset lifts it by 0.05 /
                 // 1.15, about 0.04.
                 p.Shape([](vec2 q) { return Heart(q * 1.15f + vec2(0, -0.05f)) / 1.15f; }, kRed);
               }});
}

}  // namespace

// The order of these calls fixes the atlas order that the header describes.
std::vector<IconDesign> GameIconDesigns() {
  std::vector<IconDesign> d;
  AddHudDesigns(d);
  AddPartLevelDesigns(d);
  AddModeSwitchDesigns(d);
  AddSwitchDesigns(d);
  return d;
}

}  // namespace game
