#pragma once

#include <cairo.h>
#include <random>
#include <string>
#include <vector>

// What a scene looks like: the catalogue entry it becomes and the style of
// its painted background.
struct SceneStyle {
    enum class Setting { ROOM, GARDEN, BEACH, CAMP, HARBOUR, SPACE };
    const char* folder;  // the catalogue's folder this style paints
    Setting setting;
    double wall[3];
    double floor[3];
    int wallPattern;   // rooms: 0 stripes, 1 damask, 2 planks, 3 bricks, 4 tiles, 5 dots
    int floorPattern;  // rooms: 0 planks, 1 checker tiles, 2 carpet
    const char* themes;  // item themes that suit the scene, most fitting first
};

// Where the painted background lets things rest: objects stand on a shelf
// line (or hang below a line: a washing line), hang on a wall, float inside
// an area, or lie on open ground (bottom edge inside the area).
struct SceneLayout {
    struct Shelf {
        double x0, x1, y;
        bool hanging = false;  // items hang from the line, their top edge on it
    };
    struct Area {
        enum class Kind { GROUND, WALL, FLOAT };
        double x0, y0, x1, y1;
        Kind kind = Kind::GROUND;  // WALL and FLOAT keep the whole item inside
    };
    std::vector<Shelf> shelves;
    std::vector<Area> areas;
    double hangX = 400, hangY = 120;  // a wall point for the swinging pendulum
    bool indoor = true;
};

// Paints a 1024 x 768 scene background: walls, floor, furniture, windows and
// light, or the open air, with room for the items the generator places.
class ScenePainter {
public:
    static SceneLayout paint(cairo_t* cr, const SceneStyle& style, std::mt19937& random);
};
