#include "game/GameMain.h"

int main(int argc, char** argv) { return runSeekwise(argc, argv); }
