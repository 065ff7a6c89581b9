#pragma once
// The one place the SDL family of headers comes in, so other backends never see them.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
