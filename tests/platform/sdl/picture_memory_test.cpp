// What the renderer holds decoded: palette pictures drawn as they are (decoded a band at a time
// into the texture), and large pictures let go as soon as a frame does without them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/sdl/late_libraries.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_test_support.h"

using platform::DrawItem;
using platform::DrawList;
using platform::Point;
using sdltest::At;
using sdltest::Rgba8;

namespace {

// Each test writes palette pictures to its own folder, draws them, then checks either the pixels
// or which files the renderer still holds.
class PictureMemory : public testing::Test {
protected:
    void SetUp() override {
        sdltest::ForgetTheDisplay();
    }

    // A palette PNG `width` x `height`: rows alternate between red and blue every 10 rows, and
    // the left half of rows 40..59 is transparent (a palette entry of alpha 0, which loads as a
    // colour key).
    std::string WritePalettePicture(const std::string& name, int width, int height) {
        const std::string file = dir_.File(name);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 8, SDL_PIXELFORMAT_INDEX8);
        // Entry 2 is green on purpose: green pixels in a frame would mean that its zero alpha was
        // ignored.
        const SDL_Color colours[3] = {{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 255, 0, 0}};
        SDL_SetPaletteColors(s->format->palette, colours, 0, 3);
        // Rows advance by the surface's pitch, which SDL may pad beyond the width. In row 45 the
        // left half takes entry 2, while the right half takes 45 / 10 = 4, an even number, so
        // entry 0, red.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                static_cast<Uint8*>(s->pixels)[y * s->pitch + x] = (y >= 40 && y < 60 && x < width / 2) ? 2 : (y / 10) % 2;
        EXPECT_TRUE(platform::SavePngFile(s, file));
        SDL_FreeSurface(s);
        return file;
    }

    static DrawItem Picture(const std::string& file, float w, float h) {
        DrawItem item;
        item.corners = {Point{0, 0}, Point{w, 0}, Point{w, h}, Point{0, h}};
        item.imageFile = file;
        return item;
    }
    static DrawList List(int w, int h, std::vector<DrawItem> items) {
        DrawList list;
        list.screenWidth = w;
        list.screenHeight = h;
        // White is in no palette entry used here, so it shows where a picture let the background
        // through.
        list.clearColor = {1, 1, 1, 1};
        list.items = std::move(items);
        return list;
    }
    static bool Holds(const platform::OffscreenRenderer& r, const std::string& file) {
        auto held = r.CachedPictures();
        return std::find(held.begin(), held.end(), file) != held.end();
    }

    sdltest::TempDir dir_;
};

TEST_F(PictureMemory, PalettePicturesTallerThanABandAreDrawnWhole) {
    const std::string file = WritePalettePicture("stripes.png", 20, 150);
    platform::OffscreenRenderer renderer;
    renderer.Render(List(20, 150, {Picture(file, 20, 150)}));  // one picture pixel a screen pixel
    auto px = renderer.ReadPixels();
    ASSERT_TRUE(px);
    const Rgba8 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    // Whole-number division picks the stripe: row 9 gives 0, red; row 10 gives 1, blue; row 128
    // gives 12, red. Column 15 is in the right half, which has no transparent part.
    for (int y : {0, 9, 10, 63, 64, 65, 127, 128, 149}) {
        if (y >= 40 && y < 60) continue;
        EXPECT_EQ(At(*px, 15, y), (y / 10) % 2 ? blue : red) << "row " << y;
    }
    EXPECT_EQ(At(*px, 3, 45), white) << "the colour key is transparent";
    EXPECT_EQ(At(*px, 15, 45), red);
    EXPECT_EQ(At(*px, 15, 55), blue);
}

TEST_F(PictureMemory, ALargePictureGoesAsSoonAsAFrameDoesWithoutIt) {
    const std::string a = WritePalettePicture("a.png", 600, 600), b = WritePalettePicture("b.png", 600, 600);
    const std::string small = WritePalettePicture("small.png", 100, 100);
    platform::OffscreenRenderer renderer;
    renderer.Render(List(64, 64, {Picture(a, 64, 64), Picture(small, 8, 8)}));
    EXPECT_TRUE(Holds(renderer, a));
    // This is the first frame without the first large picture, which must be gone by the time the
    // call returns. The small one has now missed one frame as well.
    renderer.Render(List(64, 64, {Picture(b, 64, 64)}));  // the next screen
    EXPECT_FALSE(Holds(renderer, a)) << "not kept for later frames";
    EXPECT_TRUE(Holds(renderer, b));
    EXPECT_TRUE(Holds(renderer, small)) << "small pictures stay a few frames, in case they come back";
    // With the frame above, the small picture has now been missing for kKeepFrames + 1 frames,
    // which is past its stay.
    for (int frame = 0; frame < platform::SdlRenderer::kKeepFrames; ++frame) renderer.Render(List(64, 64, {Picture(b, 64, 64)}));
    EXPECT_FALSE(Holds(renderer, small));
    EXPECT_EQ(renderer.CachedPictures(), std::vector<std::string>{b});
}

// An opaque palette picture of one colour.
std::string WriteFlat(const sdltest::TempDir& dir, const std::string& name, int width, int height, SDL_Color colour) {
    const std::string file = dir.File(name);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 8, SDL_PIXELFORMAT_INDEX8);
    SDL_SetPaletteColors(s->format->palette, &colour, 0, 1);
    // The fill value is a palette index, not a colour: 0 picks the one entry set above. The
    // picture is therefore opaque only if the caller passes an alpha of 255.
    SDL_FillRect(s, nullptr, 0);
    EXPECT_TRUE(platform::SavePngFile(s, file));
    SDL_FreeSurface(s);
    return file;
}

TEST_F(PictureMemory, WhatAnOpaqueFullScreenPictureCoversIsNeitherDrawnNorHeld) {
    const std::string below = WritePalettePicture("below.png", 600, 600);
    const std::string cover = WriteFlat(dir_, "cover.png", 600, 600, {10, 200, 30, 255});
    const std::string holed = WritePalettePicture("holed.png", 600, 600);  // has transparent pixels
    DrawItem dot = Picture(cover, 4, 4);
    dot.color = {1, 0, 0, 1};  // the cover tinted red, in a corner
    const DrawList covered = List(64, 64, {Picture(below, 64, 64), Picture(cover, 64, 64), dot});
    platform::OffscreenRenderer renderer, reference;
    // Drawing the lower picture alone first makes the renderer hold it, so the later check shows
    // that it was let go and not merely never loaded.
    renderer.Render(List(64, 64, {Picture(below, 64, 64)}));
    renderer.Render(covered);  // learns that the cover is opaque
    renderer.Render(covered);
    EXPECT_FALSE(Holds(renderer, below)) << "hidden under the cover";
    // The reference never gets the lower picture, so equal frames prove that skipping it changes
    // no pixel.
    reference.Render(List(64, 64, {Picture(cover, 64, 64), dot}));
    auto a = renderer.ReadPixels(), b = reference.ReadPixels();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->rgba, b->rgba) << "the same picture as without what lies under the cover";
    // The dot fills rows 60 to 63 at the left edge. Tinting multiplies, so {10, 200, 30} under
    // pure red leaves {10, 0, 0}, which also shows that items above the cover are still drawn.
    EXPECT_EQ(At(*a, 1, 62), (Rgba8{10, 0, 0, 255}));
    platform::OffscreenRenderer first;
    first.Render(covered);
    EXPECT_FALSE(Holds(first, below)) << "not even in a first frame: the cover's header tells it is opaque";

    // Pictures with transparent pixels, half-transparent or clipped ones, cover nothing.
    DrawItem faded = Picture(cover, 64, 64);
    faded.color.a = 0.5f;
    DrawItem clipped = Picture(cover, 64, 64);
    // This clip is the whole 64 x 64 screen and cuts nothing off, yet having a clip at all is
    // enough for the item not to count as a cover.
    clipped.clip = {true, 0, 0, 64, 64};
    // Each case has a fresh renderer and two frames, so that anything learned about the upper
    // picture in the first could take effect in the second. The lower picture must still be held
    // after both.
    for (const DrawItem& over : {Picture(holed, 64, 64), faded, clipped}) {
        platform::OffscreenRenderer r;
        const DrawList list = List(64, 64, {Picture(below, 64, 64), over});
        r.Render(list);
        r.Render(list);
        EXPECT_TRUE(Holds(r, below));
    }
}

}  // namespace
