// The hidden-object scenes: painted backgrounds, placed items, living
// objects, the newspaper cuttings and the scene catalogue.
#include "AnimationXml.h"
#include "ItemLibrary.h"
#include "LivingObjects.h"
#include "NewspaperCutting.h"
#include "Pack.h"
#include "ScenePainter.h"
#include "ScenePlacer.h"
#include "SceneXml.h"
#include "progress/SceneCatalogueFile.h"
#include "scene/ClassKeys.h"
#include "scene/SceneFile.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

using Setting = SceneStyle::Setting;

// How each scene folder is painted. Which folders are played, in which order
// and with which mechanic, minigame and music is the catalogue's say
// (content-src/config/scenes.xml).
const SceneStyle STYLES[] = {
    {"A01", Setting::ROOM, {0.88, 0.90, 0.82}, {0.80, 0.76, 0.70}, 4, 1, "kitchen food fruit home"},
    {"A02", Setting::ROOM, {0.22, 0.36, 0.28}, {0.50, 0.32, 0.18}, 0, 0, "study office treasure home"},
    {"A03", Setting::ROOM, {0.62, 0.48, 0.34}, {0.55, 0.40, 0.26}, 2, 0, "home toys clothes treasure music"},
    {"A04", Setting::GARDEN, {0, 0, 0}, {0.40, 0.62, 0.28}, 0, 0, "garden nature fruit tools"},
    {"A05", Setting::ROOM, {0.62, 0.34, 0.26}, {0.48, 0.36, 0.24}, 3, 0, "tools science home"},
    {"A06", Setting::BEACH, {0, 0, 0}, {0.93, 0.84, 0.62}, 0, 0, "beach sea sport food"},
    {"C01", Setting::ROOM, {0.70, 0.74, 0.80}, {0.36, 0.40, 0.50}, 0, 2, "office study home"},
    {"C02", Setting::ROOM, {0.55, 0.16, 0.14}, {0.85, 0.82, 0.74}, 1, 1, "treasure study music"},
    {"C03", Setting::ROOM, {0.72, 0.84, 0.92}, {0.66, 0.42, 0.58}, 5, 2, "toys sport music"},
    {"C04", Setting::SPACE, {0.50, 0.55, 0.62}, {0.3, 0.3, 0.3}, 0, 0, "space science tools"},
    {"C05", Setting::ROOM, {0.78, 0.62, 0.72}, {0.55, 0.38, 0.24}, 1, 0, "clothes home bath toys"},
    {"C06", Setting::ROOM, {0.80, 0.70, 0.46}, {0.50, 0.30, 0.18}, 0, 0, "music home clothes"},
    {"C07", Setting::ROOM, {0.86, 0.92, 0.84}, {0.70, 0.66, 0.58}, 4, 1, "fruit food kitchen"},
    {"C08", Setting::ROOM, {0.86, 0.80, 0.62}, {0.58, 0.44, 0.30}, 5, 0, "study science office"},
    {"C09", Setting::CAMP, {0, 0, 0}, {0.36, 0.50, 0.24}, 0, 0, "travel nature tools food"},
    {"C10", Setting::HARBOUR, {0, 0, 0}, {0.56, 0.42, 0.28}, 0, 0, "sea travel tools"},
};

// Pictures cut into pieces for the multi-part items.
struct MultiPart {
    const char* source;
    const char* name;
};
const MultiPart MULTI_PARTS[] = {{"WORLD MAP", "TORN MAP"},   {"AMPHORA", "BROKEN VASE"},   {"PICTURE", "TORN PICTURE"},
                                 {"PIZZA", "PIZZA SLICES"},   {"WATERMELON", "MELON SLICES"}, {"ENVELOPE", "TORN LETTER"}};
// Specials (typeId 69): never asked for on their own.
const char* const SPECIALS[] = {"GOLD COIN", "CLOVER", "STAR"};

// Pictures too alike to share a scene: a player could not tell which is meant.
const std::vector<std::vector<std::string>> LOOK_ALIKES = {
    {"STOPWATCH", "TIMER", "ALARM CLOCK", "CLOCK", "WATCH"}, {"RED BOOK", "NOTEBOOK", "LEDGER", "BOOKS", "OPEN BOOK"},
    {"KEY", "OLD KEY"}, {"FISH", "ANGELFISH", "BLOWFISH"}, {"DINOSAUR", "T-REX", "DRAGON"}, {"COMPUTER", "LAPTOP"},
    {"PEN", "FOUNTAIN PEN", "PENCIL", "CRAYON"}, {"MEMO", "CLIPBOARD", "CALENDAR", "CARD INDEX"}, {"FOLDER", "FILE BOX"},
    {"TEACUP", "COFFEE CUP", "MILK"}, {"CAKE", "PARTY CAKE", "CUPCAKE", "PIE"}, {"CANDY", "LOLLIPOP"},
    {"MELON", "WATERMELON"}, {"CHICK", "DUCK", "RUBBER DUCK"}, {"SQUID", "OCTOPUS"}, {"SHRIMP", "LOBSTER"},
    {"BACKPACK", "HANDBAG", "PURSE"}, {"SANDAL", "FLIP FLOP"}, {"BOOT", "HIKING BOOT"}, {"TOY CAR", "RACING CAR"},
    {"RADIO", "LOUDSPEAKER", "MEGAPHONE"}, {"CAMERA", "CAMCORDER", "MOVIE CAMERA", "PROJECTOR"},
    {"UMBRELLA", "PARASOL"}, {"GLASSES", "SUNGLASSES"}, {"SWIMSUIT", "BIKINI"}, {"GOGGLES", "DIVING MASK"},
    {"ALIEN", "INVADER"}, {"AMPHORA", "URN"}, {"CLOVER", "HERBS", "SPROUT"}, {"STAR", "COMET"},
    {"GOLD COIN", "MEDAL"}, {"PICTURE", "WINDOW"}, {"WORLD MAP", "GLOBE"}, {"ENVELOPE", "MEMO"}};

constexpr int FINDABLES = 44;
constexpr int DECOYS = 38;
constexpr int SEARCH_RIGHT = 835;  // the goal panel starts here
constexpr int SEARCH_TOP = 48;     // below the top bar
constexpr int SEARCH_BOTTOM = 724; // above the clock

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// How an item is held where it lies: the background gets a nail or a peg for it.
enum class Mount { RESTING, NAIL, PEG };

struct Placed {
    std::string name;
    std::string file;     // picture in the scene folder, or the animation file for type 51
    std::string infoTip;
    Surface picture;      // what the scene shows (frame 0 for strips)
    Surface image;        // what is written (the whole strip)
    int x = 0, y = 0;
    int type = 0, typeId = 0;
    int frames = 0, period = 0;
    Mount mount = Mount::RESTING;
};

int width(cairo_surface_t* s) { return cairo_image_surface_get_width(s); }
int height(cairo_surface_t* s) { return cairo_image_surface_get_height(s); }

double uniform(std::mt19937& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

bool hasTheme(const LibraryItem& item, const std::set<std::string>& themes) {
    for (const std::string& theme : item.themes)
        if (themes.count(theme)) return true;
    return false;
}

// One way to place an item: a shelf line or an area of the layout, and how
// much room it offers (drawing it in proportion spreads items over all of them).
struct Spot {
    const SceneLayout::Shelf* shelf = nullptr;
    const SceneLayout::Area* area = nullptr;
    double weight = 0;
};

std::vector<Spot> spotsOf(const SceneLayout& layout, bool restingOnly) {
    std::vector<Spot> spots;
    for (const auto& shelf : layout.shelves)
        if (!restingOnly || !shelf.hanging) spots.push_back({&shelf, nullptr, (shelf.x1 - shelf.x0) * (shelf.hanging ? 0.8 : 1.0)});
    for (const auto& area : layout.areas) {
        const double w = area.x1 - area.x0, h = area.y1 - area.y0;
        if (restingOnly && area.kind != SceneLayout::Area::Kind::GROUND) continue;
        spots.push_back({nullptr, &area, area.kind == SceneLayout::Area::Kind::GROUND ? w * 0.2 : w * h / 100});
    }
    return spots;
}

// Finds a place for a picture on the layout: of a few that fit, the one with
// the least around it, so that items spread over every surface instead of
// heaping up on one. False when none was found.
bool findPlace(ScenePlacer& placer, const SceneLayout& layout, cairo_surface_t* picture, std::mt19937& random, int& outX,
               int& outY, Mount& outMount, bool restingOnly, int tries = 90) {
    const int w = width(picture), h = height(picture);
    const std::vector<Spot> spots = spotsOf(layout, restingOnly);
    if (spots.empty()) return false;
    double total = 0;
    for (const Spot& spot : spots) total += spot.weight;
    constexpr int CHOICES = 10;
    int found = 0;
    double best = 1e9;
    for (int attempt = 0; attempt < tries && found < CHOICES; ++attempt) {
        double choice = uniform(random, 0, total);
        const Spot* spot = &spots.back();
        for (const Spot& s : spots) {
            if (choice < s.weight) {
                spot = &s;
                break;
            }
            choice -= s.weight;
        }
        int x = 0, y = 0;
        Mount mount = Mount::RESTING;
        if (spot->shelf) {
            const auto& shelf = *spot->shelf;
            if (shelf.x1 - shelf.x0 < w) continue;
            x = static_cast<int>(uniform(random, shelf.x0, shelf.x1 - w));
            if (shelf.hanging) {
                y = static_cast<int>(shelf.y + uniform(random, 0, 4));
                mount = Mount::PEG;
            } else {
                y = static_cast<int>(shelf.y - h + uniform(random, 0, 4));
            }
        } else {
            const auto& area = *spot->area;
            if (area.x1 - area.x0 < w) continue;
            x = static_cast<int>(uniform(random, area.x0, area.x1 - w));
            if (area.kind == SceneLayout::Area::Kind::GROUND) {
                y = static_cast<int>(uniform(random, area.y0, area.y1) - h);
            } else {
                if (area.y1 - area.y0 < h) continue;
                y = static_cast<int>(uniform(random, area.y0, area.y1 - h));
                if (area.kind == SceneLayout::Area::Kind::WALL) mount = Mount::NAIL;
            }
        }
        if (x < 0 || y < SEARCH_TOP || x + w > SEARCH_RIGHT || y + h > SEARCH_BOTTOM) continue;
        if (!placer.place(picture, x, y, false)) continue;
        ++found;
        // A little chance keeps some clusters; resting on furniture is what things do most.
        const double score = placer.crowding(x, y, w, h, 36, 8) + uniform(random, 0, 0.25) + (mount == Mount::RESTING ? 0 : 0.08);
        if (score < best) {
            best = score;
            outX = x;
            outY = y;
            outMount = mount;
        }
    }
    return found > 0 && placer.place(picture, outX, outY);
}

double itemAngle(std::mt19937& random) {
    if (uniform(random, 0, 1) < 0.35) return 0;
    return std::clamp(std::normal_distribution<double>(0, 14)(random), -32.0, 32.0);
}

// Cuts a picture into three pieces along jagged vertical lines.
std::vector<Surface> cutIntoPieces(cairo_surface_t* whole, std::mt19937& random) {
    const int w = width(whole), h = height(whole);
    std::vector<double> cuts = {0, w / 3.0 + uniform(random, -4, 4), 2 * w / 3.0 + uniform(random, -4, 4), static_cast<double>(w)};
    std::vector<std::vector<double>> lines;
    for (double cut : cuts) {
        std::vector<double> line;
        for (int y = 0; y <= h; y += 8) line.push_back(cut == 0 || cut == w ? cut : cut + uniform(random, -6, 6));
        lines.push_back(line);
    }
    std::vector<Surface> pieces;
    for (int p = 0; p < 3; ++p) {
        cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(canvas);
        const auto& left = lines[p];
        const auto& right = lines[p + 1];
        for (std::size_t i = 0; i < left.size(); ++i) cairo_line_to(cr, left[i], std::min<double>(h, i * 8.0));
        for (std::size_t i = right.size(); i-- > 0;) cairo_line_to(cr, right[i], std::min<double>(h, i * 8.0));
        cairo_close_path(cr);
        cairo_clip(cr);
        cairo_set_source_surface(cr, whole, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        Surface piece(ItemLibrary::transformed(canvas, std::max(w, h) * uniform(random, 0.7, 0.8), itemAngle(random)));
        cairo_surface_destroy(canvas);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

ItemAttributes itemRow(const Placed& p, int layer) {
    // A keyframed object names its animation file in infoTip and has no picture of its own.
    ItemAttributes row = sceneItem(p.name, p.type == ClassKey::ANIMATION_PLAYER ? "" : p.file, layer, p.x, p.y);
    row.majorGroupID = p.frames;
    row.minorGroupID = p.period;
    row.type = p.type;
    row.infoTip = p.infoTip;
    row.typeId = p.typeId;
    return row;
}

// Draws the scene as the game would show it, for review.
void writePreview(const std::string& path, cairo_surface_t* background, const std::vector<const Placed*>& order) {
    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1024, 768);
    cairo_t* cr = cairo_create(canvas);
    cairo_set_source_surface(cr, background, 0, 0);
    cairo_paint(cr);
    for (const Placed* p : order) {
        cairo_set_source_surface(cr, p->picture.get(), p->x, p->y);
        cairo_paint(cr);
    }
    int outlined = 0;
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 10);
    for (const Placed* p : order) {
        if (p->type != 1 || p->typeId == 13 || p->typeId == 69 || outlined >= 20) continue;
        ++outlined;
        cairo_rectangle(cr, p->x + 0.5, p->y + 0.5, width(p->picture.get()) - 1, height(p->picture.get()) - 1);
        cairo_set_source_rgba(cr, 1, 0.1, 0.1, 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, p->name.c_str(), &extents);
        cairo_rectangle(cr, p->x, p->y - 12, extents.x_advance + 4, 12);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
        cairo_fill(cr);
        cairo_move_to(cr, p->x + 2, p->y - 3);
        cairo_set_source_rgb(cr, 1, 1, 0.6);
        cairo_show_text(cr, p->name.c_str());
    }
    // The interface areas no item may enter.
    cairo_set_source_rgba(cr, 0.1, 0.2, 0.3, 0.55);
    cairo_rectangle(cr, SEARCH_RIGHT, 0, 1024 - SEARCH_RIGHT, 768);
    cairo_rectangle(cr, 0, 0, SEARCH_RIGHT, SEARCH_TOP);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(canvas, path.c_str());
    cairo_surface_destroy(canvas);
}

void writeLibraryPreview(const std::string& path, ItemLibrary& library) {
    const int cell = 84, columns = 20;
    const int rows = static_cast<int>((library.items().size() + columns - 1) / columns);
    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * cell, rows * cell);
    cairo_t* cr = cairo_create(canvas);
    cairo_set_source_rgb(cr, 0.93, 0.91, 0.86);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 8);
    for (std::size_t i = 0; i < library.items().size(); ++i) {
        const double x = static_cast<double>(i % columns) * cell, y = static_cast<double>(i / columns) * cell;
        Surface picture(ItemLibrary::transformed(library.source(i), 60, 0));
        cairo_set_source_surface(cr, picture.get(), x + (cell - width(picture.get())) / 2.0, y + 4 + (60 - height(picture.get())) / 2.0);
        cairo_paint(cr);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, library.items()[i].name.c_str(), &extents);
        cairo_move_to(cr, x + (cell - extents.x_advance) / 2, y + cell - 8);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_show_text(cr, library.items()[i].name.c_str());
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(canvas, path.c_str());
    cairo_surface_destroy(canvas);
}

class SceneBuilder {
public:
    SceneBuilder(Pack& pack, ItemLibrary& library, const SceneStyle& style)
        : pack_(pack), library_(library), style_(style), random_(Pack::random(std::string("scene-") + style.folder)),
          folder_(std::string("content/scenes/") + style.folder + "/") {}

    void build() {
        Surface background(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1024, 768));
        cairo_t* cr = cairo_create(background.get());
        layout_ = ScenePainter::paint(cr, style_, random_);
        placeLiving();
        placeMultiParts();
        placeSpecials();
        placeFindablesAndDecoys();
        for (const Placed& p : placed_) drawMount(cr, p);
        cairo_destroy(cr);
        pack_.writeJpeg(folder_ + "scene.jpg", background.get(), false, 88);
        writeScene(background.get());
    }

private:
    // The nail and string a wall item hangs from, or the peg on a washing line,
    // painted into the background just above the item.
    static void drawMount(cairo_t* cr, const Placed& p) {
        if (p.mount == Mount::RESTING) return;
        const double cx = p.x + width(p.picture.get()) / 2.0, top = p.y;
        if (p.mount == Mount::NAIL) {
            cairo_set_source_rgba(cr, 0.22, 0.18, 0.14, 0.85);
            cairo_set_line_width(cr, 1.2);
            cairo_move_to(cr, cx - width(p.picture.get()) * 0.22, top + 10);
            cairo_line_to(cr, cx, top - 9);
            cairo_line_to(cr, cx + width(p.picture.get()) * 0.22, top + 10);
            cairo_stroke(cr);
            cairo_arc(cr, cx, top - 9, 2.6, 0, 2 * M_PI);
            cairo_set_source_rgb(cr, 0.55, 0.55, 0.58);
            cairo_fill(cr);
        } else {
            cairo_rectangle(cr, cx - 3, top - 6, 6, 14);
            cairo_set_source_rgb(cr, 0.72, 0.55, 0.34);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 0.3, 0.2, 0.1, 0.8);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }

    bool put(Placed placed, bool restingOnly = false) {
        int x = 0, y = 0;
        Mount mount = Mount::RESTING;
        if (!findPlace(placer_, layout_, placed.picture.get(), random_, x, y, mount, restingOnly)) return false;
        placed.x = x;
        placed.y = y;
        placed.mount = mount;
        if (!placed.image) placed.image.reset(cairo_surface_reference(placed.picture.get()));
        placed_.push_back(std::move(placed));
        return true;
    }

    void placeLiving() {
        const bool beacon = style_.setting == Setting::SPACE || style_.setting == Setting::HARBOUR;
        Placed strip;
        strip.name = beacon ? "BEACON" : "CANDLE LIGHT";
        strip.file = beacon ? "AnimBeacon.jpg" : "AnimCandle.jpg";
        strip.image.reset(beacon ? LivingObjects::beaconStrip() : LivingObjects::candleStrip());
        const int fw = beacon ? LivingObjects::BEACON_WIDTH : LivingObjects::CANDLE_WIDTH;
        const int fh = beacon ? LivingObjects::BEACON_HEIGHT : LivingObjects::CANDLE_HEIGHT;
        strip.frames = beacon ? LivingObjects::BEACON_FRAMES : LivingObjects::CANDLE_FRAMES;
        strip.period = beacon ? 140 : 90;
        strip.picture.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, fw, fh));
        cairo_t* cr = cairo_create(strip.picture.get());
        cairo_set_source_surface(cr, strip.image.get(), 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        // The living candle must not be mistaken for a findable one.
        if (!beacon) reserved_.insert("CANDLE");
        strip.type = 50;
        strip.typeId = 50;
        put(std::move(strip), true);

        Placed anim;
        anim.type = 51;
        anim.typeId = 51;
        const std::string animFolder = folder_;
        if (layout_.indoor && style_.setting == Setting::ROOM) {
            anim.name = "PENDULUM";
            anim.picture.reset(LivingObjects::pendulum());
            const int w = width(anim.picture.get()), h = height(anim.picture.get());
            anim.x = static_cast<int>(layout_.hangX) - w / 2;
            anim.y = static_cast<int>(layout_.hangY) + 20 - h / 2;
            placer_.reserve(anim.x - 40, anim.y + h / 2, w + 80, h / 2);
            AnimationXml swing("Pendulum", 2400, true);
            swing.motionDecimals(1);
            swing.object("AnimPendulum.jpg");
            for (const auto& [ms, angle] : {std::pair{0, -16.0}, {1200, 16.0}, {2400, -16.0}})
                swing.key(ms, AnimKey{}.depth(1).turned(angle));
            pack_.writeText(animFolder + "AnimPendulum.xml", swing.text());
            anim.file = "AnimPendulum.jpg";
            anim.infoTip = animFolder + "AnimPendulum.xml";
        } else {
            const char* flyer = style_.setting == Setting::SPACE  ? "UFO"
                                : style_.setting == Setting::GARDEN || style_.setting == Setting::CAMP ? "BUTTERFLY"
                                                                                                          : "DOVE";
            anim.name = flyer;
            reserved_.insert(flyer);
            claimLooks(flyer);
            anim.picture.reset(ItemLibrary::transformed(library_.source(static_cast<std::size_t>(library_.indexOf(flyer))), 46, 0));
            anim.x = 60;
            anim.y = 60;
            AnimationXml flight(flyer, 12000, true);
            flight.motionDecimals(1);
            flight.object("AnimFlyer.jpg");
            const double px[] = {0, 240, 520, 700, 420, 120, 0};
            const double py[] = {40, 0, 60, 10, 110, 70, 40};
            for (int i = 0; i < 7; ++i) flight.key(i * 2000, AnimKey{}.at(px[i], py[i]).depth(1).turned(i % 2 ? 8.0 : -8.0));
            pack_.writeText(animFolder + "AnimFlyer.xml", flight.text());
            anim.file = "AnimFlyer.jpg";
            anim.infoTip = animFolder + "AnimFlyer.xml";
        }
        pack_.writeJpeg(folder_ + anim.file, anim.picture.get(), true, 88);
        anim.image.reset(cairo_surface_reference(anim.picture.get()));
        animation_ = std::make_unique<Placed>(std::move(anim));
    }

    void placeMultiParts() {
        std::vector<std::size_t> order(std::size(MULTI_PARTS));
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::shuffle(order.begin(), order.end(), random_);
        const int groups = uniform(random_, 0, 1) < 0.5 ? 1 : 2;
        for (int g = 0; g < groups; ++g) {
            const MultiPart& part = MULTI_PARTS[order[g]];
            const int source = library_.indexOf(part.source);
            reserved_.insert(part.source);
            claimLooks(part.source);
            Surface whole(ItemLibrary::transformed(library_.source(static_cast<std::size_t>(source)), 120, 0));
            auto pieces = cutIntoPieces(whole.get(), random_);
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                Placed piece;
                piece.name = part.name;
                piece.file = ItemLibrary::keyOf(part.name) + "_" + std::to_string(i + 1) + ".jpg";
                piece.infoTip = ItemLibrary::keyOf(part.name);
                piece.picture = std::move(pieces[i]);
                piece.type = 1;
                piece.typeId = 13;
                if (!put(std::move(piece))) throw std::runtime_error(folder_ + ": no room for a piece of " + part.name);
            }
        }
    }

    void placeSpecials() {
        for (const char* name : SPECIALS) {
            claimLooks(name);
            Placed special;
            special.name = name;
            special.file = ItemLibrary::keyOf(name) + ".jpg";
            special.infoTip = ItemLibrary::keyOf(name);
            special.picture.reset(ItemLibrary::transformed(library_.source(static_cast<std::size_t>(library_.indexOf(name))),
                                                           uniform(random_, 36, 42), itemAngle(random_)));
            special.type = 1;
            special.typeId = 69;
            put(std::move(special));
        }
    }

    void placeFindablesAndDecoys() {
        std::set<std::string> themes;
        std::istringstream in(style_.themes);
        for (std::string theme; in >> theme;) themes.insert(theme);
        std::vector<std::size_t> themed, others;
        for (std::size_t i = 0; i < library_.items().size(); ++i) {
            const LibraryItem& item = library_.items()[i];
            if (reserved_.count(item.name) || isSpecial(item.name) || isMultiPartSource(item.name)) continue;
            (hasTheme(item, themes) ? themed : others).push_back(i);
        }
        std::shuffle(themed.begin(), themed.end(), random_);
        std::shuffle(others.begin(), others.end(), random_);
        // Mostly things that belong here, with a few odd ones out as in any real clutter.
        std::vector<std::size_t> candidates;
        std::size_t t = 0, o = 0;
        while (t < themed.size() || o < others.size()) {
            const bool takeThemed = t < themed.size() && (o >= others.size() || candidates.size() % 3 != 2);
            candidates.push_back(takeThemed ? themed[t++] : others[o++]);
        }
        int findables = 0, decoys = 0;
        for (std::size_t index : candidates) {
            const bool findable = findables < FINDABLES && (decoys >= DECOYS || uniform(random_, 0, 1) < 0.55);
            if (!findable && decoys >= DECOYS) break;
            const LibraryItem& item = library_.items()[index];
            if (!looksFree(item.name)) continue;
            Placed placed;
            placed.name = item.name;
            placed.file = item.key + ".jpg";
            placed.infoTip = item.key;
            placed.type = findable ? 1 : 0;
            bool done = false;
            for (double size = findable ? uniform(random_, 50, 84) : uniform(random_, 56, 90); !done && size >= 38; size *= 0.8) {
                placed.picture.reset(ItemLibrary::transformed(library_.source(index), size, itemAngle(random_)));
                Placed attempt;
                attempt.name = placed.name;
                attempt.file = placed.file;
                attempt.infoTip = placed.infoTip;
                attempt.type = placed.type;
                attempt.picture.reset(cairo_surface_reference(placed.picture.get()));
                done = put(std::move(attempt));
            }
            if (!done) continue;
            claimLooks(item.name);
            (findable ? findables : decoys) += 1;
        }
        if (findables < 35)
            throw std::runtime_error(folder_ + ": only " + std::to_string(findables) + " findable items found room");
    }

    bool looksFree(const std::string& name) const {
        for (std::size_t g = 0; g < LOOK_ALIKES.size(); ++g)
            if (looksTaken_.count(g) && std::find(LOOK_ALIKES[g].begin(), LOOK_ALIKES[g].end(), name) != LOOK_ALIKES[g].end())
                return false;
        return true;
    }

    // Claims the look-alike groups of a picture; false when one is taken already.
    bool claimLooks(const std::string& name) {
        std::vector<std::size_t> groups;
        for (std::size_t g = 0; g < LOOK_ALIKES.size(); ++g)
            if (std::find(LOOK_ALIKES[g].begin(), LOOK_ALIKES[g].end(), name) != LOOK_ALIKES[g].end()) {
                if (looksTaken_.count(g)) return false;
                groups.push_back(g);
            }
        looksTaken_.insert(groups.begin(), groups.end());
        return true;
    }

    static bool isSpecial(const std::string& name) {
        return std::find(std::begin(SPECIALS), std::end(SPECIALS), name) != std::end(SPECIALS);
    }
    static bool isMultiPartSource(const std::string& name) {
        for (const MultiPart& part : MULTI_PARTS)
            if (name == part.source) return true;
        return false;
    }

    void writeScene(cairo_surface_t* background) {
        std::vector<const Placed*> order;
        for (const Placed& p : placed_) order.push_back(&p);
        // Nearer things (lower on screen) cover farther ones.
        std::stable_sort(order.begin(), order.end(), [](const Placed* a, const Placed* b) {
            return a->y + height(a->picture.get()) < b->y + height(b->picture.get());
        });
        std::vector<ItemAttributes> items;
        Placed back;
        back.name = "";
        back.file = "scene.jpg";
        items.push_back(itemRow(back, 0));
        for (const Placed* p : order) {
            items.push_back(itemRow(*p, 1));
            pack_.writeJpeg(folder_ + p->file, p->image.get(), true, 88);
        }
        items.push_back(itemRow(*animation_, 2));
        writeSceneFile(pack_, folder_ + SceneFile::FILE_NAME, items);
        if (!pack_.previewFolder().empty()) {
            std::vector<const Placed*> drawn = order;
            drawn.push_back(animation_.get());
            writePreview(pack_.previewFolder() + "/scene-" + style_.folder + ".png", background, drawn);
        }
    }

    Pack& pack_;
    ItemLibrary& library_;
    const SceneStyle& style_;
    std::mt19937 random_;
    std::string folder_;
    SceneLayout layout_;
    ScenePlacer placer_;
    std::vector<Placed> placed_;
    std::unique_ptr<Placed> animation_;
    std::set<std::string> reserved_;
    std::set<std::size_t> looksTaken_;
};

const SceneStyle* styleOf(const std::string& folder) {
    for (const SceneStyle& style : STYLES)
        if (folder == style.folder) return &style;
    return nullptr;
}

// The catalogue is written as the game reads it: through its own reader and
// writer, so a slip in the source stops the generator instead of the game.
void writeCatalogue(Pack& pack) {
    const std::string source = "config/scenes.xml";
    const std::string where = pack.sourcePath(source);
    std::vector<SceneEntry> entries;
    std::vector<std::string> lacking;
    if (!SceneCatalogueFile::parse(pack.readSource(source), where, entries, &lacking))
        throw std::runtime_error(where + ": not a scene catalogue");
    if (!lacking.empty()) throw std::runtime_error(where + ": " + lacking.front());
    for (const SceneEntry& entry : entries)
        if (entry.hasScene() && !styleOf(entry.folder))
            throw std::runtime_error(where + ": scene \"" + entry.folder + "\" has no painting style in SceneGenerator.cpp");
    const std::string text = SceneCatalogueFile::write(entries);
    std::vector<SceneEntry> back;
    if (!SceneCatalogueFile::parse(text, where, back) || SceneCatalogueFile::write(back) != text)
        throw std::runtime_error(where + ": the catalogue does not read back as written");
    pack.writeText(SceneCatalogueFile::PATH, text);
}

void generateScenes(Pack& pack) {
    writeCatalogue(pack);
    ItemLibrary library(pack.readSource("scenes/items.txt"), pack.sourcePath("scenes/items.txt"));
    for (const SceneStyle& style : STYLES) SceneBuilder(pack, library, style).build();
    // A cutting for every picture a scene item can name: the library and the multi-part wholes.
    for (std::size_t i = 0; i < library.items().size(); ++i) {
        Surface cutting(NewspaperCutting::render(library.source(i), library.items()[i].key));
        pack.writeJpeg("content/scenes/A02/Images/" + library.items()[i].key + ".jpg", cutting.get(), true, 85);
    }
    for (const MultiPart& part : MULTI_PARTS) {
        const std::string key = ItemLibrary::keyOf(part.name);
        Surface cutting(NewspaperCutting::render(library.source(static_cast<std::size_t>(library.indexOf(part.source))), key));
        pack.writeJpeg("content/scenes/A02/Images/" + key + ".jpg", cutting.get(), true, 85);
    }
    if (!pack.previewFolder().empty()) writeLibraryPreview(pack.previewFolder() + "/item-library.png", library);
}

// The longest generator starts first so the others fill the second core around it.
static RegisterGenerator registration("scenes", 1, generateScenes);

}  // namespace
