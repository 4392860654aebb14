#include "tools/modelgen/CrewParts.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/window/PngWriter.h"
#include "tools/modelgen/CrewRig.h"
#include "tools/modelgen/GltfBuilder.h"

namespace modelgen {
namespace {

using Box = GltfBuilder::Box;

struct Rgb {
    uint8_t r, g, b;
};

// A 4 x 4 picture of one colour with a slightly darker bottom row, so a texture is told apart
// from a flat material colour when looked at closely. With a border colour the outer ring is that
// colour and only the middle 2 x 2 the main one (eyes and mouths drawn over the skin around them).
std::string Picture(Rgb c, const Rgb* border = nullptr) {
    constexpr int size = 4;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool ring = x == 0 || y == 0 || x == size - 1 || y == size - 1;
            const Rgb p = border && ring ? *border : c;
            const int shade = y == size - 1 ? 85 : 100;
            rgba.insert(rgba.end(), {static_cast<uint8_t>(p.r * shade / 100), static_cast<uint8_t>(p.g * shade / 100),
                                     static_cast<uint8_t>(p.b * shade / 100), 255});
        }
    const std::vector<uint8_t> png = engine::PngWriter::Encode(size, size, rgba).value();
    return std::string(png.begin(), png.end());
}

// The skins in the order of their lookup index: eye and mouth textures come one per skin.
const std::vector<std::string>& Skins() {
    static const std::vector<std::string> skins = {"Porcelain", "Fair",  "Light",     "Olive",
                                                   "Tan",       "Brown", "DeepBrown", "Ebony"};
    return skins;
}

// Eye colours (the catalogue's colour variants, in order) and mouths: "<stem>_<skin>".
const std::vector<std::pair<std::string, Rgb>>& SkinFramed() {
    static const std::vector<std::pair<std::string, Rgb>> textures = {
        {"EyeColour_Blue", {40, 90, 230}},   {"EyeColour_Green", {40, 170, 60}}, {"EyeColour_Brown", {110, 60, 20}},
        {"EyeColour_Grey", {130, 140, 150}}, {"Mouth_Frown", {150, 60, 60}},     {"Mouth_Full", {190, 70, 80}},
        {"Mouth_Neutral", {170, 90, 90}},    {"Mouth_Painted", {210, 20, 60}},   {"Mouth_Scarred", {160, 110, 110}},
        {"Mouth_Smile", {180, 80, 80}},      {"Mouth_Smirk", {165, 85, 85}},     {"Mouth_Thin", {155, 95, 95}},
    };
    return textures;
}

// Every other catalogue texture: the file stem and its colour.
const std::vector<std::pair<std::string, Rgb>>& Textures() {
    static const std::vector<std::pair<std::string, Rgb>> textures = {
        // Skins, each with the variant drawn under hair that needs a hairline.
        {"Skin_Porcelain", {250, 225, 210}},
        {"Skin_Porcelain_Hairline", {235, 208, 192}},
        {"Skin_Fair", {240, 205, 180}},
        {"Skin_Fair_Hairline", {225, 190, 165}},
        {"Skin_Light", {225, 185, 150}},
        {"Skin_Light_Hairline", {210, 170, 138}},
        {"Skin_Olive", {195, 155, 110}},
        {"Skin_Olive_Hairline", {180, 142, 100}},
        {"Skin_Tan", {180, 130, 90}},
        {"Skin_Tan_Hairline", {165, 118, 82}},
        {"Skin_Brown", {140, 95, 60}},
        {"Skin_Brown_Hairline", {128, 86, 54}},
        {"Skin_DeepBrown", {105, 65, 40}},
        {"Skin_DeepBrown_Hairline", {95, 58, 36}},
        {"Skin_Ebony", {70, 42, 28}},
        {"Skin_Ebony_Hairline", {62, 37, 25}},
        {"HairColour_Auburn", {140, 50, 30}},
        {"HairColour_Black", {25, 22, 20}},
        {"HairColour_Blonde", {230, 200, 110}},
        {"HairColour_Brown", {100, 65, 35}},
        {"HairColour_DarkBrown", {60, 38, 22}},
        {"HairColour_DyedBlue", {30, 80, 220}},
        {"HairColour_DyedMagenta", {210, 30, 160}},
        {"HairColour_DyedTeal", {20, 170, 160}},
        {"HairColour_DyedViolet", {120, 50, 200}},
        {"HairColour_Ginger", {215, 100, 30}},
        {"HairColour_Grey", {150, 150, 150}},
        {"HairColour_LightBrown", {160, 115, 70}},
        {"HairColour_Platinum", {235, 230, 215}},
        {"HairColour_White", {245, 245, 245}},
        // Clothing: one texture, or one per colour variant.
        {"Clothing_ArmouredVest", {80, 90, 70}},
        {"Clothing_CombatPlate", {110, 115, 125}},
        {"Clothing_Fatigues_0", {90, 110, 60}},
        {"Clothing_Fatigues_1", {150, 130, 90}},
        {"Clothing_Fatigues_2", {70, 75, 85}},
        {"Clothing_FlightSuit_0", {200, 110, 30}},
        {"Clothing_FlightSuit_1", {40, 70, 140}},
        {"Clothing_FlightSuit_2", {160, 160, 165}},
        {"Clothing_HazardSuit", {230, 200, 20}},
        {"Clothing_Jumpsuit_0", {20, 140, 150}},
        {"Clothing_Jumpsuit_1", {200, 60, 40}},
        {"Clothing_Jumpsuit_2", {60, 60, 180}},
        {"Clothing_Jumpsuit_3", {60, 150, 60}},
        {"Clothing_RadSuit", {200, 220, 60}},
        {"Clothing_RunnerSuit", {30, 30, 40}},
        {"Headgear_Beanie_0", {170, 40, 40}},
        {"Headgear_Beanie_1", {40, 40, 160}},
        {"Headgear_Beanie_2", {50, 120, 50}},
        {"Headgear_Beanie_3", {60, 60, 60}},
        {"Headgear_Cap_0", {30, 50, 110}},
        {"Headgear_Cap_1", {180, 30, 30}},
        {"Headgear_Cap_2", {200, 200, 200}},
        {"Headgear_CombatHelmet", {90, 100, 80}},
        {"Headgear_LightHelmet", {220, 220, 230}},
        {"Headgear_Rebreather", {70, 80, 90}},
        {"Headgear_TargetingVisor", {200, 40, 30}},
        {"Gloves_Insulated", {200, 120, 30}},
        {"Gloves_Tactical", {40, 40, 45}},
        {"Gloves_Work", {150, 110, 60}},
        {"Holster_Defibrillator", {220, 40, 40}},
        {"Holster_EngineeringTool", {230, 160, 20}},
        {"Holster_PersonalCloak", {90, 40, 140}},
        {"Holster_PersonalShield", {40, 160, 220}},
        {"Holster_PhasePistol", {60, 60, 70}},
        {"Boots_Armoured", {70, 75, 80}},
        {"Boots_Mag", {110, 120, 140}},
        {"Boots_Runner", {230, 230, 235}},
        {"Boots_Standard", {50, 40, 35}},
        {"Boots_Work_0", {120, 80, 40}},
        {"Boots_Work_1", {40, 40, 40}},
        {"SpaceSuit", {240, 240, 240}},
    };
    return textures;
}

// Where the body's back is. A part worn over the body reaches a little further back, so no two
// back faces share a plane.
constexpr double c_bodyBack = -0.12;
constexpr double c_wornBack = -0.13;
constexpr double c_headgearBack = -0.14;

// Boxes facing +z in the crew rig's rest pose (the feet at y = 0, the head at 1.75), each following
// one bone of the rig rigidly. Seen from the front a box is a plate at z, `depth` thick; it reaches
// back to `back`, so it has body when seen from above (the mission's camera looks down on the
// crew). Face details thinner than 0.04 (eyes, mouths, beards) stay plates.
Box Flat(int joint, double x, double y, double w, double h, int slot, double z = 0.12, double depth = 0.04,
         double back = c_bodyBack) {
    const double front = z + depth / 2;
    const double rear = depth < 0.04 ? z - depth / 2 : std::min(back, z - depth / 2);
    return {{x, y, (front + rear) / 2}, {w, h, front - rear}, joint, slot};
}

// A limb from `top` down to `bottom`, its upper half on the upper bone and its lower half on the
// lower one, so it bends where the rig does.
void Limb(std::vector<Box>& boxes, int upper, int lower, double x, double top, double bottom, double w, int slot) {
    const double middle = (top + bottom) / 2;
    boxes.push_back(Flat(upper, x, (top + middle) / 2, w, top - middle, slot));
    boxes.push_back(Flat(lower, x, (middle + bottom) / 2, w, middle - bottom, slot));
}

// A torso from the hips to the shoulders: the lower part on the spine, the upper on the chest.
void Torso(std::vector<Box>& boxes, const CrewRig& rig, double width, double bottom, double top) {
    constexpr double waist = 1.25;
    boxes.push_back(Flat(rig.Joint("Spine"), 0, (bottom + waist) / 2, width, waist - bottom, 0));
    boxes.push_back(Flat(rig.Joint("Chest"), 0, (waist + top) / 2, width, top - waist, 0));
}

// A body: legs, torso and arms in the clothing, the head in skin with eyes and mouth on its front.
// The model's left is glTF's +x, so the "_L" bones carry the parts at positive x.
std::vector<Box> Body(const CrewRig& rig, double width, double hips) {
    std::vector<Box> boxes;
    Torso(boxes, rig, width, 0.95, 1.65);
    for (const char* side : {"_L", "_R"}) {
        const double sign = side[1] == 'L' ? 1 : -1;
        const std::string s(side);
        Limb(boxes, rig.Joint("UpperLeg" + s), rig.Joint("LowerLeg" + s), sign * hips / 4, 0.975, 0.025, hips / 2.2, 0);
        Limb(boxes, rig.Joint("UpperArm" + s), rig.Joint("LowerArm" + s), sign * (width / 2 + 0.07), 1.625, 0.975, 0.12,
             0);
    }
    const int head = rig.Joint("Head");
    boxes.push_back(Flat(head, 0, 1.75, 0.26, 0.3, 1));
    boxes.push_back(Flat(head, -0.06, 1.79, 0.05, 0.04, 2, 0.145, 0.01));
    boxes.push_back(Flat(head, 0.06, 1.79, 0.05, 0.04, 2, 0.145, 0.01));
    boxes.push_back(Flat(head, 0, 1.67, 0.1, 0.03, 3, 0.145, 0.01));
    return boxes;
}

std::string Model() {
    GltfBuilder b;
    const int material = b.AddMaterial("Character", {1, 1, 1, 1});
    const int root = b.AddNode("CrewParts", -1);
    // The crew model's own skeleton: every part is skinned to it, so a renderer bound to the bones
    // of an instantiated crew model bends each part with the animation.
    const CrewRig rig = CrewRig::Add(b, root);
    const int skin = b.AddSkin("CrewSkin", rig.joints, rig.bones.at("Hips"));
    auto part = [&](const std::string& name, const std::vector<Box>& boxes) {
        b.SetNodeMesh(b.AddNode(name, root), b.AddMesh(name, boxes, material, true), skin);
    };
    part("Body_Male", Body(rig, 0.42, 0.36));
    part("Body_Female", Body(rig, 0.36, 0.38));
    const int head = rig.Joint("Head"), chest = rig.Joint("Chest"), hips = rig.Joint("Hips");
    for (const char* gender : {"Male", "Female"}) {
        std::vector<Box> plate = Body(rig, gender[0] == 'M' ? 0.5 : 0.44, 0.42);
        plate.push_back(Flat(chest, 0, 1.45, 0.5, 0.2, 0, 0.15));
        part(std::string("Body_CombatPlate_") + gender, plate);
        std::vector<Box> hazard = Body(rig, gender[0] == 'M' ? 0.48 : 0.44, 0.44);
        hazard.push_back(Flat(head, 0, 1.75, 0.34, 0.38, 0, 0.1));
        part(std::string("Body_HazardSuit_") + gender, hazard);
    }
    std::vector<Box> suit;
    Torso(suit, rig, 0.5, 0.925, 1.675);
    for (const char* side : {"_L", "_R"}) {
        const std::string s(side);
        Limb(suit, rig.Joint("UpperLeg" + s), rig.Joint("LowerLeg" + s), (side[1] == 'L' ? 0.105 : -0.105), 0.975,
             0.025, 0.21, 0);
    }
    suit.push_back(Flat(head, 0, 1.78, 0.4, 0.4, 0));
    part("Body_SpaceSuit", suit);
    // Hair sits on top of and behind the head; each style has its own outline. All of it, the
    // beards and the headgear follow the head.
    double back = c_wornBack;
    auto h = [&](double x, double y, double w, double hh, int slot, double z = 0.12, double depth = 0.04) {
        return Flat(head, x, y, w, hh, slot, z, depth, back);
    };
    const std::vector<std::pair<const char*, std::vector<Box>>> hair = {
        {"Hair_Afro", {h(0, 1.93, 0.46, 0.26, 4, 0.1)}},
        {"Hair_Bob", {h(0, 1.86, 0.32, 0.14, 4), h(-0.15, 1.72, 0.06, 0.22, 4), h(0.15, 1.72, 0.06, 0.22, 4)}},
        {"Hair_Braids", {h(0, 1.89, 0.28, 0.08, 4), h(-0.16, 1.55, 0.05, 0.55, 4), h(0.16, 1.55, 0.05, 0.55, 4)}},
        {"Hair_Buzz", {h(0, 1.89, 0.27, 0.04, 4)}},
        {"Hair_LongWaves", {h(0, 1.87, 0.32, 0.1, 4), h(0, 1.55, 0.36, 0.5, 4, 0.08)}},
        {"Hair_Mohawk", {h(0, 1.96, 0.06, 0.16, 4)}},
        {"Hair_Pixie", {h(0, 1.88, 0.29, 0.08, 4), h(0.09, 1.83, 0.1, 0.05, 4)}},
        {"Hair_Ponytail", {h(0, 1.88, 0.28, 0.08, 4), h(0.18, 1.7, 0.06, 0.3, 4, 0.08)}},
        {"Hair_Quiff", {h(0, 1.88, 0.28, 0.08, 4), h(0.04, 1.95, 0.18, 0.08, 4)}},
        {"Hair_Short", {h(0, 1.89, 0.3, 0.1, 4)}},
        {"Hair_Topknot", {h(0, 1.88, 0.27, 0.06, 4), h(0, 1.97, 0.1, 0.1, 4)}},
        {"Hair_Undercut", {h(0.03, 1.9, 0.22, 0.08, 4)}},
        {"Beard_Full", {h(0, 1.63, 0.26, 0.1, 5, 0.15, 0.02)}},
        {"Beard_Goatee", {h(0, 1.61, 0.08, 0.06, 5, 0.15, 0.02)}},
        {"Beard_Moustache", {h(0, 1.7, 0.12, 0.025, 5, 0.155, 0.01)}},
        {"Beard_Sideburns", {h(-0.12, 1.72, 0.03, 0.1, 5, 0.15, 0.02), h(0.12, 1.72, 0.03, 0.1, 5, 0.15, 0.02)}},
        {"Beard_Stubble", {h(0, 1.63, 0.22, 0.06, 5, 0.146, 0.01)}},
    };
    for (const auto& [name, boxes] : hair) part(name, boxes);
    // Gear: headgear above the head (slot 0), gloves on the hands (1), the holster at the hip (2)
    // and boots on the feet (3).
    back = c_headgearBack;
    for (const char* name : {"Beanie", "Cap", "CombatHelmet", "LightHelmet", "Rebreather", "TargetingVisor"}) {
        const std::string n(name);
        std::vector<Box> boxes{h(0, 1.92, n == "Cap" ? 0.34 : 0.3, 0.12, 0, 0.14)};
        if (n == "CombatHelmet" || n == "LightHelmet") boxes.push_back(h(0, 1.76, 0.34, 0.36, 0, 0.1));
        if (n == "Rebreather") boxes.push_back(h(0, 1.66, 0.16, 0.08, 0, 0.16));
        if (n == "TargetingVisor") boxes.push_back(h(0, 1.8, 0.28, 0.06, 0, 0.16));
        part("Gear_Headgear_" + n, boxes);
    }
    for (const char* name : {"Insulated", "Tactical", "Work"})
        part(std::string("Gear_Gloves_") + name,
             {Flat(rig.Joint("Hand_R"), -0.3, 0.92, 0.12, 0.12, 1, 0.12, 0.04, c_wornBack),
              Flat(rig.Joint("Hand_L"), 0.3, 0.92, 0.12, 0.12, 1, 0.12, 0.04, c_wornBack)});
    for (const char* name : {"Defibrillator", "EngineeringTool", "PersonalCloak", "PersonalShield", "PhasePistol"})
        part(std::string("Gear_Holster_") + name, {Flat(hips, 0.22, 1.0, 0.1, 0.16, 2, 0.16, 0.04, c_wornBack)});
    for (const char* name : {"Armoured", "Mag", "Runner", "Standard", "Work"})
        part(std::string("Gear_Boots_") + name,
             {Flat(rig.Joint("Foot_R"), -0.09, 0.06, 0.16, 0.14, 3, 0.15, 0.04, c_wornBack),
              Flat(rig.Joint("Foot_L"), 0.09, 0.06, 0.16, 0.14, 3, 0.15, 0.04, c_wornBack)});
    return b.Write();
}

}  // namespace

std::vector<GeneratedFile> CrewParts::Build() {
    std::vector<GeneratedFile> files{{"models/CrewParts.gltf", Model()}};
    for (const auto& [name, colour] : Textures()) files.push_back({"textures/crew/" + name + ".png", Picture(colour)});
    // An eye or a mouth is framed by the skin it sits on (without the hairline).
    for (const auto& [name, colour] : SkinFramed())
        for (const std::string& skin : Skins()) {
            const std::string skinName = "Skin_" + skin;
            const auto& all = Textures();
            const auto found = std::find_if(all.begin(), all.end(), [&](const auto& t) { return t.first == skinName; });
            files.push_back({"textures/crew/" + name + "_" + skin + ".png", Picture(colour, &found->second)});
        }
    return files;
}

}  // namespace modelgen
