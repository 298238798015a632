#pragma once

#include <cairo.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

// What a scene looks like: the catalogue entry it becomes and the style of
// its painted background.
struct SceneStyle {
    enum class Setting { ROOM, GARDEN, BEACH, CAMP, HARBOUR, SPACE, UNDERWATER, STREET, FARM, SNOW };
    const char* folder;  // the catalogue's folder this style paints
    Setting setting;
    double wall[3];
    double floor[3];
    int wallPattern;     // rooms: 0 stripes, 1 damask, 2 planks, 3 bricks, 4 tiles, 5 dots
    int floorPattern;    // rooms: 0 planks, 1 checker tiles, 2 carpet
    const char* themes;  // item themes that suit the scene, most fitting first
    // Furniture from left to right along the back, and standing in front;
    // empty: what the setting has of its own.
    std::vector<std::string> back = {};
    std::vector<std::string> front = {};
    // The kind of place: the setting, or for a room its kind ("kitchen", "attic", ...).
    std::string layout = {};
};

struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};

// Where the painted background lets things rest: objects stand on a shelf
// line, hang below a line (a washing line, hooks, a clothes rail), sit in a
// container whose front is drawn over them, float inside an area (only where
// floating is natural), or lie on open ground (bottom edge inside the area).
struct SceneLayout {
    enum class Hang { PEG, HOOK, HANGER };
    struct Shelf {
        double x0, x1, y;
        bool hanging = false;  // items hang from the line, their top edge on it
        Hang hang = Hang::PEG;
    };
    struct Area {
        enum class Kind { GROUND, WALL, FLOAT };
        double x0, y0, x1, y1;
        Kind kind = Kind::GROUND;  // WALL and FLOAT keep the whole item inside
    };
    // A basket, barrel or box: things stand in it with their lower part
    // below the rim, behind its front.
    struct Container {
        double x0, x1, rim;
        double depth;  // how far below the rim the front reaches
    };
    // Scenery drawn over the items: the fronts of the containers.
    struct Overlay {
        std::shared_ptr<cairo_surface_t> picture;
        int x, y;
    };
    std::vector<Shelf> shelves;
    std::vector<Area> areas;
    std::vector<Container> containers;
    std::vector<Overlay> overlays;
    double hangX = 400, hangY = 120;  // a wall point for the swinging pendulum
    bool indoor = true;
    bool underwater = false;      // what floats, floats in water
    bool pendulum = false;        // a clock case waits for the swinging pendulum
    double light[3] = {1, 1, 1};  // the colour of the scene's light, for grading items
};

// Paints a 1024 x 768 scene background: walls, floor, furniture, windows and
// light, or the open air, with room for the items the generator places.
class ScenePainter {
public:
    static SceneLayout paint(cairo_t* cr, const SceneStyle& style, std::mt19937& random);
};
