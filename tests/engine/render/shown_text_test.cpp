// A text goes to the renderer no further than a screen shows: a megabyte of question text is laid
// out and drawn as its first few thousand characters.
#include <gtest/gtest.h>

#include "engine/render/draw_list_builder.h"
#include "engine/widgets/text.h"
#include "base/content_limits.h"
#include "support/content_folder.h"

namespace {

std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xc0) != 0x80;
    return n;
}

TEST(ShownText, ATextPastWhatAScreenShowsIsCutAtACharacter) {
    testing_support::ContentFolder folder;
    folder.Write("Scenes/Main.json", R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Long", "rect": {"sizeDelta": [600, 800]}, "components": [{"type": "Text", "text": "x"}]},
        {"name": "Short", "rect": {"sizeDelta": [600, 100]}, "components": [{"type": "Text", "text": "短い"}]}]}]})");
    auto session = folder.Open();
    session->Start();
    std::string text = "a";
    for (int i = 0; i < 300000; ++i) text += "长";  // three bytes each: the cut falls inside none
    session->engine().scene().FindByPath("/Canvas/Long")->GetComponent<engine::Text>()->SetText(text);
    session->Frames(1);
    auto list = engine::BuildDrawList(session->engine().scene(), 640, 1136);
    std::vector<std::string> texts;
    for (auto& item : list.items)
        if (item.kind == platform::DrawItem::Kind::Text) texts.push_back(item.text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(CodePoints(texts[0]), platform::limits::kShownText);
    EXPECT_EQ(texts[0], text.substr(0, texts[0].size()));
    EXPECT_EQ(texts[1], "短い");
}

}  // namespace
