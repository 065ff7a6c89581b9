#pragma once
// The clue image: the current stage's illustration on the game screen and the place where the
// player answers. Two fingers zoom it (1.0 to 2.5), one finger drags it while zoomed in, a tap
// marks a spot with the red point and shows the answer button beside it. The answer button
// plays a one-second effect at the spot and judges it against the current question (its answer
// area, or the 50-unit circle about its answer point). A right answer returns the picture to its
// full view; after a wrong one the player comes back to the picture as they left it, until the
// question changes.
//
// A pinch scales by the ratio of the fingers' distances about the point between them: the
// picture point under the fingers' midpoint stays under it, within the zoom range and the pan
// limits. The made-up pinch of the mouse (wheel, ctrl+drag) thereby zooms about the cursor.
//
// Frames: the picture's local position in its window ("UI/GameImageMask") is the offset, its
// local scale the zoom. Picture coordinates are units of the unzoomed picture from its pivot,
// y up: (P − offset) ÷ zoom for a point P of the window. The red point, the effect and the
// answer button are children of the picture, so they move and scale with it.
#include <memory>
#include <optional>

#include "content/answer_judge.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/pointer_events.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace Varo {

class VaroYouXiImage : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr float kAnswerTolerance = float(answer::kTolerance);  // closer is right, without an area
    static constexpr float kButtonStep = 75;       // the answer button's distance from the spot, per axis

    engine::Transform* redPointTrans = nullptr;  // child "RedPoint"
    engine::Button* answerBtn = nullptr;         // set in the scene; a child of the picture with a "Text" label
    engine::GameObject* resultEffect = nullptr;  // child "ResultEffect"
    bool isClick = false;                        // from the answer button until the verdict opens
    float DoubleTouchCurrDis = 0;                // finger distance of this pinch frame, pixels
    float DoubleTouchLastDis = 0;                // of the previous pinch frame; 0: none
    engine::Vec3 tempStartPosition;              // pointer's world point in this drag frame
    engine::Vec3 tempLastPosition;               // in the previous drag frame; zero: none

    void Start() override;
    void Update() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    void CloseRedPoint();
    void ChangeImage();  // the current stage's illustration
    void OnTouch();      // drag, pinch, release
    void OnAnswerBtn();
    engine::Routine ShowResult();
    void ChangeClickWay() { CloseRedPoint(); }

    // The picture as the player sees it now.
    float zoom() const;
    engine::Vec2 offset() const;
    std::optional<engine::Vec2> redPoint() const;  // picture coordinates, while shown
    bool answerButtonShown() const;
    // The world point showing a picture point, and the picture point under a world point.
    engine::Vec3 PictureToWorld(engine::Vec2 picture) const;
    engine::Vec2 WorldToPicture(engine::Vec3 world) const;

private:
    void Drag();
    void Pinch();
    void PlaceAnswerButton(engine::Vec2 spot);
    void SetZoom(engine::Vec2 zoom);
    void SetOffset(engine::Vec2 offset);
    void FullView();
    engine::Vec2 zoom2() const;
    engine::Vec2 WindowPoint(engine::Vec2 screen) const;  // a screen point in the window's frame

    engine::Vec2 lastPinchMiddle_;               // screen point between the fingers, last pinch frame
    bool viewKept_ = false;                      // a wrong verdict left the view as it was
    std::weak_ptr<const SectionData> keptFor_;   // for this question
};

}  // namespace Varo
