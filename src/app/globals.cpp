#include "app/globals.h"

int SCREENX = 1063;
int SCREENY = 1190;
float scalex = 1.0f;
float scaley = 1.0f;
int scrposx = 0;
int scrposy = 0;

int imgsizey1 = 1000;
int imgsizex1 = 400;

int SCREENX1 = 0;
int SCREENY1 = 0;
float scalex1 = 0.0f;
float scaley1 = 0.0f;
int scrposx1 = 0;
int scrposy1 = 0;

// Same translation unit as SCREENX/SCREENY, defined after them, so the copies see their values.
int imgsizex = SCREENX;
int imgsizey = SCREENY;

sf::Font font;

int tryb = 0;
int ktora_mapka = 0;
bool shown = false;
int tryb_menu = 0;

sf::Texture texture_kosz;

std::vector<std::pair<sf::Vector2i, std::string>> punkty_o;
std::vector<sf::RectangleShape> punkty_r;
