#pragma once
// The author's view over the game screen: every answer point of the stage shown as a numbered
// circle of the judge's radius (the current section's brighter, with the rectangle its answer
// picture covers on the result panel), a strip with the question, the answer, the checker's
// problems of the file and what the last action did. A click sets the current answer point
// where it lands, in picture units as the judge takes the red point; dragging a circle moves
// it, dragging the rectangle's corner resizes it. Zoom and drag work as in the game. Tab
// switches to a plain preview that plays the question as a player would.
//
// Keys: right / left the next or previous section, down / up stage, page down / page up case,
// tab the preview, s save, u (or z) undo. The current section's answer area: c, r and p add a
// circle, a rectangle or a polygon at its answer point; a drag inside a shape moves it, on a
// circle's rim handle or a rectangle's corner sizes it, on a polygon's corner moves the corner;
// delete (or backspace) removes the shape last touched, x its corner last touched, v adds a
// corner after that one.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "author/answer_edits.h"
#include "author/answer_walk.h"
#include "base/problem.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/pointer_events.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Varo {
class VaroYouXiImage;
}

namespace author {

class AuthorOverlay : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
public:
    // The judge's radius: a spot closer than this to the answer point is right.
    static float Radius();

    // Puts the overlay on the game screen of a started session: the author's folder first in
    // `roots`; `problems` are the checker's, found before the session loaded the content.
    static AuthorOverlay& Install(std::vector<std::filesystem::path> roots, std::vector<engine::Problem> problems);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerClick(const engine::PointerEventData& data) override;

    void Go(Step step, int direction);
    void TogglePreview();
    void Save();
    void Undo();
    // Shows stage `stage` (a position in its case) of case `caseIndex` (0-based) at section 1.
    void Show(std::size_t caseIndex, std::size_t stage);
    // Every circle alike, no rectangle: the contact sheet's look.
    void SetSheetLook(bool on);

    bool preview() const { return preview_; }
    const std::string& message() const { return message_; }
    std::size_t caseCount() const;
    std::size_t stageCount(std::size_t caseIndex) const;
    int fileIdOf(std::size_t caseIndex) const;
    // The shown stage's circles closer to each other than the judge's radius.
    std::vector<std::string> Overlaps() const;
    // The window the picture shows in, in screenshot pixels: x, y (top-left), width, height.
    std::array<int, 4> PictureWindow() const;
    nlohmann::ordered_json Report() const;

private:
    struct Press {
        int finger = 0;
        engine::Vec2 start;        // screen
        std::optional<std::size_t> circle;
        bool corner = false;       // the rectangle's corner
        bool moved = false;
        std::optional<std::size_t> shape;  // a shape of the current section's answer area
        int handle = kMoveShape;           // what of it: kMoveShape, kSizeShape or a polygon's corner
        std::vector<AnswerShape> startArea;
        engine::Vec2 startAt;              // picture units
    };
    static constexpr int kMoveShape = -1, kSizeShape = -2;
    struct Circle {
        engine::GameObject* root = nullptr;
        engine::Text* number = nullptr;
        engine::GameObject* area = nullptr;  // the outlines of the section's answer area, if any
        std::string areaDrawn;               // what they show, to redraw them only on a change
    };

    void Build();
    void ShowCurrent();  // moves the game's cursor to the author's section
    void Refresh();
    void Keys();
    void FollowPress();
    void EndPress();
    engine::Vec2 PictureAt(engine::Vec2 screen) const;
    void SetPoint(SectionData& section, engine::Vec2 at);
    bool PressOnArea(Press& p, engine::Vec2 at);
    void DragShape(engine::Vec2 at);
    void AddShape(const std::string& kind);
    void DeleteShape();
    void EditCorner(bool add);
    void CloseGamePanels();
    std::shared_ptr<JsonData> Case() const;
    std::shared_ptr<StageData> Stage() const;
    std::shared_ptr<SectionData> Section() const;
    std::vector<std::string> FileProblems() const;

    std::vector<std::filesystem::path> roots_;
    std::vector<CaseFiles> cases_;
    std::vector<engine::Problem> problems_;  // the checker's, but those of the answer numbers
    std::unique_ptr<AnswerEdits> edits_;
    std::size_t case_ = 0, stage_ = 0, section_ = 0;
    bool preview_ = false;
    bool sheet_ = false;
    std::string message_;
    std::optional<Press> press_;
    std::optional<std::size_t> shape_;   // the area's shape last touched or added
    std::optional<std::size_t> vertex_;  // and its corner, for a polygon
    bool clickOnShape_ = false;          // the press under way took a shape: its click sets no point

    Varo::VaroYouXiImage* picture_ = nullptr;
    std::vector<Circle> circles_;
    engine::Image* catcher_ = nullptr;      // takes the presses on the picture
    engine::GameObject* shapes_ = nullptr;  // circles, rectangle, corner
    engine::GameObject* frame_ = nullptr;   // the answer picture's rectangle
    engine::GameObject* corner_ = nullptr;  // its handle
    engine::GameObject* strip_ = nullptr;
    engine::Text* stripText_ = nullptr;
};

}  // namespace author
