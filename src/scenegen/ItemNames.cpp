/*
 * Holds a fixed table of look-alike picture groups and a word test for names where one contains
 * the other. The table is built once, on the first call, and returned by reference; the test
 * splits both names on whitespace and compares whole words.
 */
#include "scenegen/ItemNames.h"

#include <algorithm>
#include <sstream>

namespace ItemNames {

const std::vector<std::vector<std::string>>& lookAlikes() {
    // A name may stand in more than one group (DUCK, PIE, TOY CAR, MEMO, CLOUD), so the groups are
    // not a partition and a lookup by name can meet several of them.
    static const std::vector<std::vector<std::string>> groups = {
        {"STOPWATCH", "TIMER", "ALARM CLOCK", "CLOCK", "WATCH"},
        {"RED BOOK", "NOTEBOOK", "LEDGER", "BOOKS", "OPEN BOOK"},
        {"KEY", "OLD KEY"},
        {"FISH", "ANGELFISH", "BLOWFISH"},
        {"DINOSAUR", "T-REX", "DRAGON"},
        {"COMPUTER", "LAPTOP"},
        {"PEN", "FOUNTAIN PEN", "PENCIL", "CRAYON"},
        {"MEMO", "CLIPBOARD", "CALENDAR", "CARD INDEX"},
        {"FOLDER", "FILE BOX"},
        {"TEACUP", "COFFEE CUP", "MILK"},
        {"CAKE", "PARTY CAKE", "CUPCAKE", "PIE"},
        {"CANDY", "LOLLIPOP"},
        {"MELON", "WATERMELON"},
        {"CHICK", "DUCK", "RUBBER DUCK"},
        {"SQUID", "OCTOPUS"},
        {"SHRIMP", "LOBSTER"},
        {"BACKPACK", "HANDBAG", "PURSE"},
        {"SANDAL", "FLIP FLOP"},
        {"BOOT", "HIKING BOOT"},
        {"TOY CAR", "RACING CAR"},
        {"RADIO", "LOUDSPEAKER", "MEGAPHONE"},
        {"CAMERA", "CAMCORDER", "MOVIE CAMERA", "PROJECTOR"},
        {"UMBRELLA", "PARASOL"},
        {"GLASSES", "SUNGLASSES"},
        {"SWIMSUIT", "BIKINI"},
        {"GOGGLES", "DIVING MASK"},
        {"ALIEN", "INVADER"},
        {"AMPHORA", "URN"},
        {"CLOVER", "HERBS", "SPROUT"},
        {"STAR", "COMET"},
        {"GOLD COIN", "MEDAL"},
        {"PICTURE", "WINDOW"},
        {"WORLD MAP", "GLOBE"},
        {"ENVELOPE", "MEMO"},
        {"DOG", "PUPPY", "POODLE"},
        {"CAT", "KITTEN"},
        {"RABBIT", "BUNNY"},
        {"BIRD", "DOVE"},
        {"HEN", "ROOSTER", "TURKEY"},
        {"GOOSE", "SWAN", "DUCK"},
        {"TOY CAR", "RACING CAR", "POLICE CAR", "TAXI"},
        {"MINIBUS", "BUS"},
        {"LORRY", "PICKUP TRUCK"},
        {"TRAM", "CARRIAGE", "STEAM TRAIN"},
        {"AEROPLANE", "SMALL PLANE"},
        {"SPEEDBOAT", "FERRY", "SHIP"},
        {"LEAF", "FALLEN LEAVES", "MAPLE LEAF"},
        {"EMPTY NEST", "BIRD NEST"},
        {"TIGER", "LEOPARD"},
        {"CAMEL", "LLAMA"},
        {"MUSIC NOTES", "SHEET MUSIC"},
        {"COCKTAIL", "FRUIT PUNCH", "WINE GLASS"},
        {"SODA CUP", "BUBBLE TEA"},
        {"GREEN APPLE", "APPLE"},
        {"FIREWORKS", "SPARKLER"},
        {"STUDIO MIC", "MICROPHONE"},
        {"LUGGAGE", "SUITCASE"},
        {"CAMPING", "TENT"},
        {"SNOW CLOUD", "CLOUD"},
        {"BUBBLES", "SOAP"},
        {"PANDA", "BEAR", "KOALA"},
        {"HAMSTER", "MOUSE"},
        {"FLATBREAD", "PANCAKES"},
        {"BAGEL", "DOUGHNUT"},
        {"MOON CAKE", "PIE"},
        {"CUSTARD", "PIE", "CAKE"},
        {"OLIVE", "GRAPES"},
        {"LETTUCE", "BROCCOLI"},
        {"GHOST", "CLOUD"},
        {"COFFIN", "DOOR"},
        {"CURLING STONE", "TEAPOT"},
        {"POOL BALL", "BOWLING"},
        {"DARTBOARD", "FRISBEE"},
        {"JUDO SUIT", "LAB COAT", "COAT"},
        {"RUNNING SHIRT", "T-SHIRT"}};
    return groups;
}

bool alike(const std::string& a, const std::string& b) {
    std::vector<std::string> wa, wb;
    std::istringstream ia(a), ib(b);
    // Extra spaces between words make no difference.
    for (std::string w; ia >> w;) wa.push_back(w);
    for (std::string w; ib >> w;) wb.push_back(w);
    // The shorter word list goes into wa, so the order of the two arguments does not matter.
    if (wa.size() > wb.size()) std::swap(wa, wb);
    // Equal word counts are never alike, identical names included; an empty or blank name is never
    // alike either.
    if (wa.empty() || wa.size() == wb.size()) return false;
    // wa must appear as consecutive whole words of wb: EGG in FRIED EGG is alike, GREEN APPLE in
    // APPLE GREEN TEA is not, nor CAT in CATS.
    return std::search(wb.begin(), wb.end(), wa.begin(), wa.end()) != wb.end();
}

}  // namespace ItemNames
