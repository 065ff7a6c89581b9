#include "play/varo_you_xi_image.h"

#include <cmath>
#include <stdexcept>

#include "content/answer_judge.h"
#include "core/ui_game_manager.h"
#include "engine/class_registry.h"
#include "engine/engine.h"
#include "content/execution_order.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "play/child_lookup.h"
#include "play/pan_limits.h"
#include "play/resource_paths.h"

namespace Varo {

using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

void VaroYouXiImage::Start() {
    redPointTrans = &ChildObject(*this, "RedPoint").transform();
    resultEffect = &ChildObject(*this, "ResultEffect");
    if (answerBtn) answerBtn->AddListener([this] { OnAnswerBtn(); });
    CloseRedPoint();
    resultEffect->SetActive(false);
}

void VaroYouXiImage::CloseRedPoint() {
    if (redPointTrans) redPointTrans->gameObject().SetActive(false);
    if (answerBtn) answerBtn->gameObject().SetActive(false);
}

void VaroYouXiImage::ChangeImage() {
    auto& stage = *UIGameManager::Instance().currentStage;
    // A missing picture leaves the picture without one.
    if (auto* image = gameObject().GetComponent<engine::Image>())
        image->sprite = engine().resources().LoadSprite(WithoutPng("Texture/Image/illust/" + stage.illust));
}

// ---- frames -------------------------------------------------------------------------------

Vec2 VaroYouXiImage::zoom2() const {
    Vec3 s = transform().localScale();
    return {s.x, s.y};
}

float VaroYouXiImage::zoom() const { return transform().localScale().x; }

Vec2 VaroYouXiImage::offset() const {
    Vec3 p = transform().localPosition();
    return {p.x, p.y};
}

void VaroYouXiImage::SetZoom(Vec2 z) {
    Vec3 s = transform().localScale();
    transform().SetLocalScale({z.x, z.y, s.z});
}

void VaroYouXiImage::SetOffset(Vec2 o) {
    Vec3 p = transform().localPosition();
    transform().SetLocalPosition({o.x, o.y, p.z});
}

void VaroYouXiImage::FullView() {
    SetZoom({1, 1});
    SetOffset({0, 0});
}

Vec2 VaroYouXiImage::WindowPoint(Vec2 screen) const {
    Vec3 w = engine().ScreenToWorldPoint({screen.x, screen.y, 0});
    const engine::Transform* window = transform().parent();
    Vec3 p = window ? window->InverseTransformPoint({w.x, w.y, 0}) : w;
    return {p.x, p.y};
}

// Divides by the zoom rather than inverting the picture's matrix, so a spot tapped at a whole
// number of units lands on that number at any zoom.
Vec2 VaroYouXiImage::WorldToPicture(Vec3 world) const {
    const engine::Transform* window = transform().parent();
    Vec3 p = window ? window->InverseTransformPoint(world) : world;
    Vec2 o = offset(), z = zoom2();
    return {(p.x - o.x) / z.x, (p.y - o.y) / z.y};
}

Vec3 VaroYouXiImage::PictureToWorld(Vec2 picture) const {
    Vec2 o = offset(), z = zoom2();
    Vec3 p{o.x + z.x * picture.x, o.y + z.y * picture.y, transform().localPosition().z};
    const engine::Transform* window = transform().parent();
    return window ? window->TransformPoint(p) : p;
}

std::optional<Vec2> VaroYouXiImage::redPoint() const {
    if (!redPointTrans || !redPointTrans->gameObject().activeSelf()) return std::nullopt;
    Vec3 p = redPointTrans->localPosition();
    return Vec2{p.x, p.y};
}

bool VaroYouXiImage::answerButtonShown() const { return answerBtn && answerBtn->gameObject().activeSelf(); }

// ---- marking a spot -----------------------------------------------------------------------

void VaroYouXiImage::OnPointerClick(const engine::PointerEventData& eventData) {
    if (isClick) return;
    auto& input = engine().input();
    if (input.touchCount() != 1) return;  // a pointer without a finger never marks
    if (input.GetTouch(0).phase == TouchPhase::Moved) return;
    Vec3 w = engine().ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
    Vec2 spot = WorldToPicture({w.x, w.y, 0});
    redPointTrans->SetLocalPosition({spot.x, spot.y, 0});
    redPointTrans->gameObject().SetActive(true);
    PlaceAnswerButton(spot);
}

// The button sits 75 units from the spot on each axis, towards the centre for a spot off the
// axes. Its graphic points at the spot: mirrored left to right when it lies right of the spot,
// top to bottom when below it. The label is turned back to read normally.
void VaroYouXiImage::PlaceAnswerButton(Vec2 spot) {
    if (!answerBtn) return;
    struct Placement {
        Vec2 step;
        Vec3 rotation;
    };
    Placement p;
    if (spot.x > 0 && spot.y > 0)
        p = {{-kButtonStep, -kButtonStep}, {0, 180, 180}};
    else if (spot.x > 0 && spot.y < 0)
        p = {{-kButtonStep, kButtonStep}, {180, 180, 180}};
    else if (spot.x < 0 && spot.y > 0)
        p = {{kButtonStep, -kButtonStep}, {180, 180, 0}};
    else
        p = {{kButtonStep, kButtonStep}, {0, 180, 0}};  // also every spot on an axis
    engine::Transform& button = answerBtn->transform();
    button.SetPosition(PictureToWorld(spot + p.step));
    button.SetEulerAngles(p.rotation);
    if (engine::GameObject* label = answerBtn->gameObject().Find("Text")) label->transform().SetEulerAngles({0, 0, 0});
    answerBtn->gameObject().SetActive(true);
}

// ---- gestures -----------------------------------------------------------------------------

void VaroYouXiImage::Update() {
    // The view a wrong verdict kept belongs to its question: another one starts at the full view.
    if (viewKept_ && keptFor_.lock() != UIGameManager::Instance().currentSection) {
        FullView();
        viewKept_ = false;
    }
    OnTouch();
}

void VaroYouXiImage::OnTouch() {
    auto& input = engine().input();
    if (input.touchCount() == 0) return;
    Drag();
    Pinch();
    // Only the first finger's lift ends a gesture; a cancelled touch keeps it going.
    if (input.GetTouch(0).phase == TouchPhase::Ended) {
        tempLastPosition = {};
        DoubleTouchLastDis = 0;
    }
}

void VaroYouXiImage::Drag() {
    auto& input = engine().input();
    if (input.GetTouch(0).phase != TouchPhase::Moved || input.touchCount() != 1 || zoom() <= 1) return;
    Vec2 pointer = input.mousePosition();
    tempStartPosition = engine().ScreenToWorldPoint({pointer.x, pointer.y, 0});
    if (tempLastPosition != Vec3{}) {
        Vec3 d = tempStartPosition - tempLastPosition;
        Vec3 at = transform().position();
        transform().SetPosition({at.x + d.x, at.y + d.y, at.z});
        Vec2 o = offset(), z = zoom2();
        SetOffset({pan::Clamp(o.x, pan::kHalfWidth, z.x), pan::Clamp(o.y, pan::kHalfHeight, z.y)});
    }
    tempLastPosition = tempStartPosition;
}

void VaroYouXiImage::Pinch() {
    auto& input = engine().input();
    if (input.touchCount() != 2) return;
    const engine::Touch &a = input.GetTouch(0), &b = input.GetTouch(1);
    if (a.phase != TouchPhase::Moved || b.phase != TouchPhase::Moved) return;
    DoubleTouchCurrDis = (a.position - b.position).Length();
    const Vec2 middle = (a.position + b.position) * 0.5f;
    if (DoubleTouchLastDis != 0 && DoubleTouchCurrDis > 0) {
        // Twice as far apart, twice the zoom: the same gesture on every screen and pixel ratio.
        const Vec2 z = zoom2(), o = offset();
        const float zoom = std::fmin(pan::kMaxZoom, std::fmax(pan::kMinZoom, z.x * DoubleTouchCurrDis / DoubleTouchLastDis));
        // The picture point under the fingers stays under them as they move and spread.
        const Vec2 before = WindowPoint(lastPinchMiddle_), now = WindowPoint(middle);
        const Vec2 held{(before.x - o.x) / z.x, (before.y - o.y) / z.y};
        SetZoom({zoom, zoom});
        SetOffset({pan::Clamp(now.x - zoom * held.x, pan::kHalfWidth, zoom), pan::Clamp(now.y - zoom * held.y, pan::kHalfHeight, zoom)});
    }
    DoubleTouchLastDis = DoubleTouchCurrDis;
    lastPinchMiddle_ = middle;
}

// ---- the verdict --------------------------------------------------------------------------

void VaroYouXiImage::OnAnswerBtn() {
    isClick = true;
    if (answerBtn) answerBtn->gameObject().SetActive(false);
    resultEffect->transform().SetPosition(redPointTrans->position());
    resultEffect->SetActive(true);
    StartCoroutine("ShowResult");
}

engine::Routine VaroYouXiImage::ShowResult() {
    co_await engine::WaitForSeconds{1};
    redPointTrans->gameObject().SetActive(false);
    resultEffect->SetActive(false);
    UIGameManager& manager = UIGameManager::Instance();
    // The section current at the moment of the decision; none when no level file loaded.
    const std::shared_ptr<SectionData> section = manager.currentSection;
    if (!section) {
        FullView();
        isClick = false;
        throw std::runtime_error("there is no question to judge the answer against");
    }
    Vec3 spot = redPointTrans->localPosition();
    const answer::Verdict verdict = answer::Judge(*section, spot.x, spot.y);
    if (verdict == answer::Verdict::Right) {
        FullView();
        viewKept_ = false;
    } else {
        // Another try at the same question finds the picture where the player was looking.
        manager.nearMiss = verdict == answer::Verdict::NearMiss;
        keptFor_ = section;
        viewKept_ = true;
    }
    manager.OpenPanel(verdict == answer::Verdict::Right ? PanelName::RigthtPanel : PanelName::NotPanel);
    isClick = false;
}

static const bool registered = engine::Register<VaroYouXiImage>("VaroYouXiImage")
                                   .Order(order::Panels)
                                   .Field("answerBtn", &VaroYouXiImage::answerBtn)
                                   .Method("CloseRedPoint", &VaroYouXiImage::CloseRedPoint)
                                   .Method("ChangeImage", &VaroYouXiImage::ChangeImage)
                                   .Method("OnAnswerBtn", &VaroYouXiImage::OnAnswerBtn)
                                   .Method("ChangeClickWay", &VaroYouXiImage::ChangeClickWay)
                                   .Routine("ShowResult", &VaroYouXiImage::ShowResult)
                                   .Done();

}  // namespace Varo
