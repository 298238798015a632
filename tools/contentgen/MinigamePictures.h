#pragma once

#include "MinigameDraw.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// The minigames' pictures by content path, sized and placed as the minigames draw them.
using PictureMap = std::map<std::string, MinigameDraw::Picture>;

// Every texture row of the minigame groups.
PictureMap minigamePictures();
// Pictures a minigame loads by path outside the resource table.
std::vector<std::pair<std::string, MinigameDraw::Picture>> namedMinigamePictures();

// The note sequence's synthesiser and the rhythm game's drums.
void addInstrumentPictures(PictureMap& pictures);
// The sum grid's island and the triangle game's pads.
void addBoardGamePictures(PictureMap& pictures);
