/*
 * Lets an author set where each question of a level is answered, on the game's own picture.
 * Positions held as case, stage and section indexes are looked up anew in the game's loaded level
 * data, so edits go to the data the game itself uses. A pointer press becomes a pending press that
 * is followed frame by frame until the finger lifts, while keys move between sections, change
 * shapes, save or undo. Changes of the answer data go through one edits object, which keeps the
 * undo steps and the unsaved state. Each frame handles keys, then the press, then redraws from the
 * data. Building must come before the first refresh, which uses the objects made there.
 */
#include "author/author_overlay.h"

#include <cmath>

#include "author/level_number_edit.h"
#include "author/overlay_shapes.h"
#include "base/utf8.h"
#include "content/answer_judge.h"
#include "content/answer_problems.h"
#include "core/base_panel.h"
#include "core/ui_game_manager.h"
#include "engine/class_registry.h"
#include "engine/engine.h"
#include "engine/event_system.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "play/varo_you_xi_image.h"

namespace author {

using engine::Color;
using engine::Vec2;

namespace {

const Color kCurrent{1.0f, 0.84f, 0.1f, 1};
const Color kOther{0.25f, 0.9f, 1.0f, 1};
const Color kShade{0, 0, 0, 0.55f};
constexpr float kLine = 4;          // picture units
// Divided by the picture's zoom where it is used, so a handle is as easy to hit on screen at any
// zoom: at zoom 2 the reach is 12 picture units.
constexpr float kCornerReach = 24;  // how near the rectangle's corner a press takes it

// At most `bytes` bytes of UTF-8, cut between characters, on one line.
std::string Short(std::string text, std::size_t bytes) {
    // Line breaks are replaced before the length is measured, since each one grows from one byte
    // to three.
    for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n')) text.replace(at, 1, " / ");
    if (text.size() <= bytes) return text;
    // The dots are added after the cut, so a shortened text ends up three bytes longer than the
    // cut piece.
    return std::string(utf8::CutBetweenCharacters(text, bytes)) + "...";
}

// A section's answer area as text: the overlay redraws its outlines when this changes.
std::string AreaText(const std::vector<AnswerShape>& area) {
    std::string text;
    for (const AnswerShape& s : area) {
        // Every number of the shape goes into the text, so a change to any one of them is noticed.
        // The semicolon below keeps neighbouring shapes apart.
        text += s.shape + " " + std::to_string(s.x) + " " + std::to_string(s.y) + " " + std::to_string(s.r) + " " + std::to_string(s.w) +
                " " + std::to_string(s.h);
        for (auto& p : s.points) text += " " + std::to_string(p[0]) + "," + std::to_string(p[1]);
        text += ";";
    }
    return text;
}

}  // namespace

// Taken from the game's picture class rather than repeated here, so the drawn rings and the
// overlap check follow the game's tolerance.
float AuthorOverlay::Radius() { return Varo::VaroYouXiImage::kAnswerTolerance; }

AuthorOverlay& AuthorOverlay::Install(std::vector<std::filesystem::path> roots, std::vector<engine::Problem> problems) {
    UIGameManager& m = UIGameManager::Instance();
    engine::GameObject* image = m.GetObj(PanelName::GamePanel).Find("UI/GameImageMask/GameImage");
    // The overlay has to hang under the clue picture to share its movement and zoom, so there is
    // no way to go on without it.
    if (!image) throw std::runtime_error("the game screen has no clue picture");
    engine::GameObject& marks = *image->AddChild("AuthorMarks");
    auto* overlay = marks.AddComponent<AuthorOverlay>();
    // Roots, problems and picture are filled in before Build, which reads the case files from the
    // roots and thins out the problem list.
    overlay->roots_ = std::move(roots);
    overlay->problems_ = std::move(problems);
    overlay->picture_ = image->GetComponent<Varo::VaroYouXiImage>();
    overlay->Build();
    return *overlay;
}

// ---- building the overlay -----------------------------------------------------------------

// A place of a section in its level file, as the checker names it.
static std::string SectionPlace(std::size_t stage, std::size_t section) {
    // Both numbers are positions from 0, not ids: the first stage's third section gives
    // "/stage/0/section/2". The text must equal the checker's exactly, because Build compares the
    // two.
    return "/stage/" + std::to_string(stage) + "/section/" + std::to_string(section);
}

void AuthorOverlay::Build() {
    cases_ = ReadCaseFiles(roots_);
    // The answer numbers' own problems are found anew as the author moves them.
    auto& list = UIGameManager::Instance().jsonDataList;
    // Files and loaded cases are paired by position, so the loop stops at the shorter list. A
    // problem is dropped only if file, place and message all match what AnswerProblems says now;
    // FileProblems adds these live, and without this step they would be listed twice and stay
    // after being corrected.
    for (std::size_t k = 0; k < cases_.size() && k < list.size(); ++k)
        for (std::size_t i = 0; i < list[k]->stage.size(); ++i)
            for (std::size_t j = 0; j < list[k]->stage[i]->section.size(); ++j)
                for (const std::string& message : AnswerProblems(*list[k]->stage[i]->section[j]))
                    std::erase_if(problems_, [&](const engine::Problem& p) {
                        return p.file == cases_[k].paths.front() && p.place == SectionPlace(i, j) && p.message == message;
                    });
    edits_ = std::make_unique<AnswerEdits>(roots_, cases_);
    engine::GameObject& marks = gameObject();
    engine::Transform& t = marks.transform();
    t.isRect = true;
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The same size as the picture and centred on it, so the press catcher added next covers the
    // whole picture.
    t.SetSizeDelta(gameObject().parent()->transform().rectSize());
    // Takes the presses on the picture, so the game's red point stays away while authoring.
    catcher_ = marks.AddComponent<engine::Image>();
    // Fully transparent: it is there for its raycast target, which Refresh turns off in the
    // preview so that presses reach the game again.
    catcher_->color = {0, 0, 0, 0};
    // The shapes go in the preview; this object stays, so its keys still work there.
    shapes_ = &Box(marks, "Shapes", {0, 0}, {0, 0}, {0, 0, 0, 0});
    frame_ = &Outline(*shapes_, "AnswerPicture", {0, 0}, 3, kCurrent);
    corner_ = &Box(*shapes_, "Corner", {0, 0}, {16, 16}, kCurrent);

    // The strip lies over the bottom of the screen, above every panel.
    engine::GameObject* canvas = UIGameManager::Instance().GetObj(PanelName::GamePanel).parent();
    // Hung on the game panel's parent so that the picture's zoom and its clipping window do not
    // touch it. Without such a parent it falls back to the overlay's own object.
    strip_ = &Box(canvas ? *canvas : marks, "AuthorStrip", {0, 0}, {0, 198}, {0.05f, 0.05f, 0.08f, 1});
    engine::Transform& s = strip_->transform();
    // Anchored to both bottom corners, so the width of 0 given above means the full width of the
    // parent; with the pivot at the bottom edge the 198 units of height go upwards.
    s.SetAnchors({0, 0}, {1, 0});
    s.SetPivot({0.5f, 0});
    stripText_ = &Label(*strip_, "Text", {0, 0}, {0, 0}, 14, {1, 1, 1, 1});
    engine::Transform& st = stripText_->transform();
    st.SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the size is relative to the strip: 24 units narrower and 16 lower,
    // which leaves a margin round the text.
    st.SetSizeDelta({-24, -16});
}

void AuthorOverlay::Start() {
    UIGameManager& m = UIGameManager::Instance();
    engine().prefs().SetInt("First", 1);  // no tutorial over the author's picture
    // The count is checked first because this panel need not be in the list.
    if (m.panelList.count(PanelName::StartImage)) m.GetObj(PanelName::StartImage).SetActive(false);
    CloseGamePanels();
    m.OpenPanel(PanelName::GamePanel);
    if (cases_.empty() || !Case()) message_ = "no level file to author: see the problems";
    ShowCurrent();
}

// Brings the game back to the bare picture, at the start and on each switch to or from the
// preview. The picture's coroutines are stopped before its click state and red point are cleared,
// so that none still running can set them again.
void AuthorOverlay::CloseGamePanels() {
    UIGameManager& m = UIGameManager::Instance();
    for (auto& [name, panel] : m.panelList)
        if (name != PanelName::GamePanel && panel->IsShow()) panel->Hide();
    if (picture_) {
        picture_->StopAllCoroutines();
        picture_->isClick = false;
        picture_->CloseRedPoint();
        if (picture_->resultEffect) picture_->resultEffect->SetActive(false);
    }
}

// ---- where the author is ------------------------------------------------------------------

std::size_t AuthorOverlay::caseCount() const { return std::min(cases_.size(), UIGameManager::Instance().jsonDataList.size()); }

// Answers 0 for an index past the end and for a case that is null, so callers can loop over the
// result without a check of their own.
std::size_t AuthorOverlay::stageCount(std::size_t caseIndex) const {
    auto& list = UIGameManager::Instance().jsonDataList;
    return caseIndex < list.size() && list[caseIndex] ? list[caseIndex]->stage.size() : 0;
}

// An index past the end gives 0, which is also what the report shows when there are no cases.
int AuthorOverlay::fileIdOf(std::size_t caseIndex) const { return caseIndex < cases_.size() ? cases_[caseIndex].fileId : 0; }

// Looked up in the game's list on each call instead of being kept. Stage and Section build on it,
// so one null here makes all three null, and callers test only the one they need.
std::shared_ptr<JsonData> AuthorOverlay::Case() const {
    auto& list = UIGameManager::Instance().jsonDataList;
    return case_ < caseCount() ? list[case_] : nullptr;
}

std::shared_ptr<StageData> AuthorOverlay::Stage() const {
    auto c = Case();
    return c && stage_ < c->stage.size() ? c->stage[stage_] : nullptr;
}

std::shared_ptr<SectionData> AuthorOverlay::Section() const {
    auto s = Stage();
    return s && section_ < s->section.size() ? s->section[section_] : nullptr;
}

// The game's ids are set only when both stage and section exist; otherwise they keep their last
// values and only the overlay is redrawn.
void AuthorOverlay::ShowCurrent() {
    auto stage = Stage();
    auto section = Section();
    if (stage && section) {
        UIGameManager& m = UIGameManager::Instance();
        m.SetCurrentJsonId(fileIdOf(case_));
        m.SetCurrentStageId(stage->stageId);
        m.SetCurrentSectionId(section->sectionId);
    }
    Refresh();
}

void AuthorOverlay::Go(Step step, int direction) {
    if (preview_ || caseCount() == 0) return;
    // Walk works out the next position from the current one; the case count passed along keeps it
    // to cases that have both a file and loaded data.
    Place p = Walk(UIGameManager::Instance().jsonDataList, caseCount(), {case_, stage_, section_}, step, direction);
    case_ = p.file, stage_ = p.stage, section_ = p.section;
    message_.clear();
    // The chosen shape and corner are indexes into the old section's area and would point at
    // something unrelated in the new one.
    shape_.reset();
    vertex_.reset();
    ShowCurrent();
}

void AuthorOverlay::Show(std::size_t caseIndex, std::size_t stage) {
    // The indexes are taken unchecked. One past the end makes Stage return null, and the refresh
    // then shows no circles.
    case_ = caseIndex, stage_ = stage, section_ = 0;
    ShowCurrent();
}

void AuthorOverlay::SetSheetLook(bool on) {
    sheet_ = on;
    Refresh();
}

// ---- the preview --------------------------------------------------------------------------

void AuthorOverlay::TogglePreview() {
    press_.reset();
    // A press under way may have switched the picture off, and dropping the press skips EndPress,
    // so it is switched on here.
    if (picture_) picture_->SetEnabled(true);
    preview_ = !preview_;
    CloseGamePanels();
    ShowCurrent();  // the game's cursor may have moved on in the preview
    // Opened last: CloseGamePanels would hide it again, and the ids set by ShowCurrent have to be
    // in place before the question is shown.
    if (preview_) UIGameManager::Instance().OpenPanel(PanelName::QuestionPanel);
    message_ = preview_ ? "" : "back from the preview";
}

// ---- editing ------------------------------------------------------------------------------

Vec2 AuthorOverlay::PictureAt(Vec2 screen) const {
    // The red point's own reckoning: the click's world point into the picture's frame.
    engine::Vec3 w = engine().ScreenToWorldPoint({screen.x, screen.y, 0});
    // Without a picture component the world point stands in for the picture point unchanged.
    return picture_ ? picture_->WorldToPicture({w.x, w.y, 0}) : Vec2{w.x, w.y};
}

void AuthorOverlay::SetPoint(SectionData& section, Vec2 at) {
    // X and Y are set within one Begin and End so that they belong together as one edit. During a
    // drag this pair runs inside the one opened by OnPointerDown and closed by EndPress.
    edits_->Begin();
    // Answer numbers are whole, and lround rounds halves away from zero: 12.6 becomes 13 and -12.5
    // becomes -13.
    edits_->Set(fileIdOf(case_), *Stage(), section, AnswerField::X, int(std::lround(at.x)));
    edits_->Set(fileIdOf(case_), *Stage(), section, AnswerField::Y, int(std::lround(at.y)));
    edits_->End();
}

void AuthorOverlay::OnPointerDown(const engine::PointerEventData& data) {
    // Cleared on each press, so that a shape taken by an earlier press that never became a click
    // cannot swallow this one's click.
    clickOnShape_ = false;
    // With a second finger down the gesture is left to the picture, which zooms and pans as in the
    // game.
    if (preview_ || !Stage() || engine().input().touchCount() != 1) return;
    Press p;
    p.finger = data.pointerId;
    p.start = data.position;
    Vec2 at = PictureAt(data.position);
    auto stage = Stage();
    // Area shapes come first, then the rectangle's corner, then the circles, so the small handles
    // stay reachable where they lie over a circle.
    if (PressOnArea(p, at)) {
        // Opens the edit for the whole drag; EndPress closes it. Each path that stores a press
        // must do both, or the edits would stay open.
        edits_->Begin();
        press_ = p;
        if (picture_) picture_->SetEnabled(false);
        Refresh();
        return;
    }
    if (auto current = Section()) {
        // The answer picture is centred on the answer point, so its corner is half a width and
        // half a height away: a point at (100, 50) with a picture of 80 x 60 has it at (140, 80).
        Vec2 corner{float(current->answer_x) + float(current->answer_w) / 2, float(current->answer_y) + float(current->answer_h) / 2};
        if ((at - corner).Length() < kCornerReach / std::max(0.01f, picture_ ? picture_->zoom() : 1.0f)) p.corner = true;
    }
    if (!p.corner) {
        // The nearest circle under the press, the current one first.
        float best = Radius();
        for (std::size_t i = 0; i < stage->section.size(); ++i) {
            const SectionData& s = *stage->section[i];
            // The current circle's distance counts one unit less, which settles ties and near
            // ties: at 20 units it beats another circle at 19.5.
            float d = (at - Vec2{float(s.answer_x), float(s.answer_y)}).Length() - (i == section_ ? 1 : 0);
            if (d < best) best = d, p.circle = i;
        }
    }
    // Nothing is stored here, so the picture stays enabled and OnPointerClick sets the point if
    // this turns out to be a click.
    if (!p.corner && !p.circle) return;  // a press on the picture itself: a pan or a click
    edits_->Begin();
    press_ = p;
    if (picture_) picture_->SetEnabled(false);  // the picture stays put under a moving circle
    Refresh();
}

void AuthorOverlay::OnPointerClick(const engine::PointerEventData& data) {
    if (preview_) return;
    if (clickOnShape_) {  // a press on a shape chose it; it sets no point
        clickOnShape_ = false;
        return;
    }
    auto section = Section();
    if (!section) return;
    // The section is changed in place, so the message below reads the rounded numbers that were
    // stored, not the raw click.
    SetPoint(*section, PictureAt(data.position));
    message_ = "section " + std::to_string(section->sectionId) + " answers at (" + std::to_string(section->answer_x) + ", " +
               std::to_string(section->answer_y) + ")";
    Refresh();
}

// ---- the answer area ----------------------------------------------------------------------

// A press on a handle or inside a shape of the current section's area takes that shape: the
// handles first (a rim, a corner), then the insides, the shapes drawn last first.
bool AuthorOverlay::PressOnArea(Press& p, Vec2 at) {
    auto section = Section();
    if (!section || section->answer_area.empty()) return false;
    // The floor of 0.01 keeps a zoom of zero from dividing by zero.
    const float reach = kCornerReach / std::max(0.01f, picture_ ? picture_->zoom() : 1.0f);
    const auto& area = section->answer_area;
    auto take = [&](std::size_t i, int handle) {
        p.shape = i;
        p.handle = handle;
        // DragShape starts from this copy on each frame, not from the area as already dragged.
        p.startArea = area;
        p.startAt = at;
        shape_ = i;
        // The move and size handles are negative and leave no corner chosen; a polygon's corner
        // index is 0 or more.
        vertex_ = handle >= 0 ? std::optional<std::size_t>(std::size_t(handle)) : std::nullopt;
        clickOnShape_ = true;
        return true;
    };
    // Counts down with the test before the decrement, because an unsigned index can't go below
    // zero. An empty area never gets this far.
    for (std::size_t i = area.size(); i-- > 0;) {
        const AnswerShape& s = area[i];
        // A circle's handle is the rightmost point of its rim, a rectangle's the corner at plus
        // half its width and height, since x and y are the centre of both.
        if (s.shape == answer::kCircle && (at - Vec2{float(s.x + s.r), float(s.y)}).Length() < reach) return take(i, kSizeShape);
        if (s.shape == answer::kRect && (at - Vec2{s.x + s.w / 2.0f, s.y + s.h / 2.0f}).Length() < reach) return take(i, kSizeShape);
        if (s.shape == answer::kPolygon)
            for (std::size_t k = 0; k < s.points.size(); ++k)
                if ((at - Vec2{float(s.points[k][0]), float(s.points[k][1])}).Length() < reach) return take(i, int(k));
    }
    // A second pass, so that a handle of a lower shape wins over the inside of a shape lying above
    // it.
    for (std::size_t i = area.size(); i-- > 0;)
        if (answer::ShapeContains(area[i], at.x, at.y)) return take(i, kMoveShape);
    return false;
}

void AuthorOverlay::DragShape(Vec2 at) {
    // Working from the area at the press keeps rounding from piling up: three frames of 0.4 units
    // each would round to no movement one by one, but taken from the start they are 1.2 and move
    // the shape by 1.
    std::vector<AnswerShape> area = press_->startArea;
    AnswerShape& s = area.at(*press_->shape);
    const int dx = int(std::lround(at.x - press_->startAt.x)), dy = int(std::lround(at.y - press_->startAt.y));
    const int ax = int(std::lround(at.x)), ay = int(std::lround(at.y));
    if (press_->handle == kMoveShape) {
        // A polygon's own x and y move along with its corners, so the two stay in step.
        s.x += dx, s.y += dy;
        for (auto& p : s.points) p[0] += dx, p[1] += dy;
    } else if (press_->handle == kSizeShape) {
        // The distance from centre to pointer becomes the radius: 3 across and 4 up gives 5. It
        // never falls below 1, so the shape cannot shrink to nothing.
        if (s.shape == answer::kCircle) s.r = std::max(1, int(std::lround(std::hypot(at.x - s.x, at.y - s.y))));
        // The centre stays and both sides move, so a pointer 45 units from it gives a width of 90.
        // The absolute value allows dragging across the centre, and 2 is the least size.
        if (s.shape == answer::kRect) s.w = std::max(2, 2 * std::abs(ax - s.x)), s.h = std::max(2, 2 * std::abs(ay - s.y));
    } else {
        s.points.at(std::size_t(press_->handle)) = {ax, ay};
    }
    edits_->SetArea(fileIdOf(case_), *Stage(), *Section(), std::move(area));
}

void AuthorOverlay::AddShape(const std::string& kind) {
    auto section = Section();
    if (!section) return;
    const int x = section->answer_x, y = section->answer_y;
    // The shape starts at the section's answer point, which a polygon stores as well although its
    // outline comes from its corners.
    AnswerShape s{kind, x, y, 0, 0, 0, {}};
    if (kind == answer::kCircle) s.r = 40;
    if (kind == answer::kRect) s.w = 80, s.h = 60;
    // A square of 80 units round the answer point: for (100, 50) it runs from (60, 10) to (140,
    // 90).
    if (kind == answer::kPolygon) s.points = {{x - 40, y - 40}, {x + 40, y - 40}, {x + 40, y + 40}, {x - 40, y + 40}};
    auto area = section->answer_area;
    area.push_back(s);
    edits_->SetArea(fileIdOf(case_), *Stage(), *section, std::move(area));
    // Read after SetArea, when the section's area already holds the new shape as its last one; it
    // becomes the chosen shape, ready for delete.
    shape_ = section->answer_area.size() - 1;
    vertex_.reset();
    message_ = "added a " + kind + " to section " + std::to_string(section->sectionId) + "'s answer area";
}

void AuthorOverlay::DeleteShape() {
    auto section = Section();
    // The index is compared with the area again because Undo can shorten the area while the choice
    // stays.
    if (!section || !shape_ || *shape_ >= section->answer_area.size()) {
        message_ = "no shape chosen: press one first";
        return;
    }
    auto area = section->answer_area;
    // Erased in a copy, and the whole area is handed to SetArea, so the change passes through the
    // edits object like the others.
    area.erase(area.begin() + std::ptrdiff_t(*shape_));
    edits_->SetArea(fileIdOf(case_), *Stage(), *section, std::move(area));
    message_ = "removed shape " + std::to_string(*shape_ + 1) + (section->answer_area.empty() ? ": the 50-unit circle judges again" : "");
    shape_.reset();
    vertex_.reset();
}

// Removes the chosen corner of a polygon (one of three stays), or adds one halfway to the next.
void AuthorOverlay::EditCorner(bool add) {
    auto section = Section();
    // Each index is tested before it is used, left to right: section, shape, kind of shape, then
    // corner. Reordering these tests could read past the end of a list.
    if (!section || !shape_ || *shape_ >= section->answer_area.size() || section->answer_area[*shape_].shape != answer::kPolygon || !vertex_ ||
        *vertex_ >= section->answer_area[*shape_].points.size()) {
        message_ = "no polygon corner chosen: press one first";
        return;
    }
    auto area = section->answer_area;
    auto& points = area[*shape_].points;
    if (add) {
        // The remainder joins the last corner to the first. Both ends are copied, since the
        // insertion may move the list's storage. Halves are cut towards zero: between (0, 0) and
        // (5, 10) the new corner is (2, 5).
        const auto a = points[*vertex_], b = points[(*vertex_ + 1) % points.size()];
        points.insert(points.begin() + std::ptrdiff_t(*vertex_ + 1), {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2});
        // The new corner becomes the chosen one, so pressing the key again halves the stretch from
        // it to the next corner.
        vertex_ = *vertex_ + 1;
    } else {
        // Returns before SetArea, so a refused removal changes nothing.
        if (points.size() <= 3) {
            message_ = "a polygon keeps three corners: delete the shape instead";
            return;
        }
        points.erase(points.begin() + std::ptrdiff_t(*vertex_));
        vertex_.reset();
    }
    edits_->SetArea(fileIdOf(case_), *Stage(), *section, std::move(area));
    message_ = add ? "added a corner" : "removed a corner";
}

// Needs a pending press; Update checks that before the call. The touch is found by finger id, as
// the list's order says nothing about which one began the press.
void AuthorOverlay::FollowPress() {
    auto& input = engine().input();
    const engine::Touch* touch = nullptr;
    for (auto& t : input.touches())
        if (t.fingerId == press_->finger) touch = &t;
    // A finger that is gone, a second finger or a cancelled touch ends the drag where it is; what
    // was moved so far stays.
    if (!touch || input.touchCount() > 1 || touch->phase == engine::TouchPhase::Canceled) return EndPress();
    // A circle becomes the current one when it is dragged; a click on it still sets the current point.
    if (!press_->moved && (touch->position - press_->start).Length() >= engine().events().dragThreshold) {
        press_->moved = true;
        if (press_->circle) section_ = *press_->circle;
    }
    if (press_->moved) {
        Vec2 at = PictureAt(touch->position);
        if (!Section()) return EndPress();
        SectionData& s = *Section();
        if (press_->shape) {
            DragShape(at);
        } else if (press_->corner) {
            // The centre stays fixed, so the width is twice the distance to the pointer: with the
            // answer at x 100 and the pointer at 130 it becomes 60. It never goes below 2.
            edits_->Set(fileIdOf(case_), *Stage(), s, AnswerField::W, std::max(2, int(std::lround(2 * std::fabs(at.x - float(s.answer_x))))));
            edits_->Set(fileIdOf(case_), *Stage(), s, AnswerField::H, std::max(2, int(std::lround(2 * std::fabs(at.y - float(s.answer_y))))));
        } else {
            SetPoint(s, at);
        }
    }
    // Checked after the move, so the position at which the finger lifts still counts.
    if (touch->phase == engine::TouchPhase::Ended) EndPress();
}

void AuthorOverlay::EndPress() {
    // A press that never moved leaves the message alone, but the steps below still run, to close
    // the edit and give the picture back. The message is made before the press is dropped, because
    // it depends on what was held.
    if (press_ && press_->moved && Section()) {
        const SectionData& s = *Section();
        message_ = press_->shape ? "shape " + std::to_string(*press_->shape + 1) + " of the area: " + AreaJson({s.answer_area.at(*press_->shape)})
                   : press_->corner ? "answer picture " + std::to_string(s.answer_w) + " x " + std::to_string(s.answer_h)
                                  : "section " + std::to_string(s.sectionId) + " moved to (" + std::to_string(s.answer_x) + ", " +
                                        std::to_string(s.answer_y) + ")";
    }
    press_.reset();
    edits_->End();
    if (picture_) picture_->SetEnabled(true);
}

void AuthorOverlay::OnDestroy() {
    // Only a note in the log: closing the overlay does not write the changes.
    if (edits_ && edits_->dirty()) engine().log().Info("author: closed with changes that were not saved");
}

void AuthorOverlay::Save() {
    SaveResult r = edits_->Save();
    message_ = r.message;
    engine().log().Info("author: " + r.message);
}

void AuthorOverlay::Undo() {
    message_ = edits_->Undo() ? "undone" : "nothing to undo";
}

// ---- every frame --------------------------------------------------------------------------

void AuthorOverlay::Keys() {
    auto& in = engine().input();
    // Tested before the preview check so that the same key leads back out; the remaining keys do
    // nothing while the question is being played.
    if (in.GetKeyDown("tab")) TogglePreview();
    if (preview_) return;
    if (in.GetKeyDown("right")) Go(Step::Section, 1);
    if (in.GetKeyDown("left")) Go(Step::Section, -1);
    if (in.GetKeyDown("down")) Go(Step::Stage, 1);
    if (in.GetKeyDown("up")) Go(Step::Stage, -1);
    // Both spellings of the key name are accepted, here and for page up.
    if (in.GetKeyDown("pagedown") || in.GetKeyDown("page down")) Go(Step::Case, 1);
    if (in.GetKeyDown("pageup") || in.GetKeyDown("page up")) Go(Step::Case, -1);
    if (in.GetKeyDown("s")) Save();
    if (in.GetKeyDown("u") || in.GetKeyDown("z")) Undo();
    if (in.GetKeyDown("c")) AddShape(answer::kCircle);
    if (in.GetKeyDown("r")) AddShape(answer::kRect);
    if (in.GetKeyDown("p")) AddShape(answer::kPolygon);
    if (in.GetKeyDown("delete") || in.GetKeyDown("backspace")) DeleteShape();
    if (in.GetKeyDown("x")) EditCorner(false);
    if (in.GetKeyDown("v")) EditCorner(true);
}

void AuthorOverlay::Update() {
    // Keys come first because they may drop the press or change the section. The refresh comes
    // last, so the frame shows the result of both.
    Keys();
    if (press_) FollowPress();
    Refresh();
}

std::vector<std::string> AuthorOverlay::Overlaps() const {
    std::vector<std::string> lines;
    auto stage = Stage();
    if (!stage) return lines;
    auto& s = stage->section;
    for (std::size_t i = 0; i < s.size(); ++i)
        for (std::size_t j = i + 1; j < s.size(); ++j) {
            // The true distance is compared, and only the message rounds it: 12.6 is written as
            // 13. Answer areas play no part here, only the points.
            double d = std::hypot(double(s[i]->answer_x - s[j]->answer_x), double(s[i]->answer_y - s[j]->answer_y));
            if (d < Radius())
                lines.push_back("case " + std::to_string(fileIdOf(case_)) + " stage " + std::to_string(stage->stageId) + ": sections " +
                                std::to_string(s[i]->sectionId) + " and " + std::to_string(s[j]->sectionId) + " are " +
                                std::to_string(int(std::lround(d))) + " units apart, closer than " +
                                std::to_string(int(Radius())));
        }
    return lines;
}

std::vector<std::string> AuthorOverlay::FileProblems() const {
    std::vector<std::string> lines;
    if (case_ >= cases_.size()) return lines;
    // The checker's problems are kept for all files, so those of the current case are picked out
    // by its paths.
    for (auto& p : problems_)
        for (auto& path : cases_[case_].paths)
            if (p.file == path) lines.push_back(p.Line());
    // Judged anew on each call, so a problem appears or goes away while the author is still
    // dragging. They are reported under the case's first path, the same one Build used to take
    // them off the list.
    if (auto c = Case())
        for (std::size_t i = 0; i < c->stage.size(); ++i)
            for (std::size_t j = 0; j < c->stage[i]->section.size(); ++j)
                for (auto& message : AnswerProblems(*c->stage[i]->section[j]))
                    lines.push_back(engine::Problem{cases_[case_].paths.front(), SectionPlace(i, j), message}.Line());
    return lines;
}

void AuthorOverlay::Refresh() {
    // Visibility is settled before the early return, so entering the preview hides everything and
    // lets presses through.
    shapes_->SetActive(!preview_);
    catcher_->raycastTarget = !preview_;
    strip_->SetActive(!preview_ && !sheet_);
    if (preview_) return;
    auto stage = Stage();
    std::size_t count = stage ? stage->section.size() : 0;
    // Circles are made when a stage needs more than any before it and are then kept; the loop
    // below hides those beyond the stage's count.
    while (circles_.size() < count) {
        Circle c;
        c.root = &Box(*shapes_, "Circle" + std::to_string(circles_.size() + 1), {0, 0}, {0, 0}, {0, 0, 0, 0});
        Ring(*c.root, "Ring", Radius(), kLine, kOther);
        Box(*c.root, "Dot", {0, 0}, {6, 6}, kOther);
        Box(*c.root, "Shade", {0, 26}, {34, 30}, kShade);
        c.number = &Label(*c.root, "Number", {0, 26}, {34, 30}, 24, kOther);
        c.number->alignment = platform::TextAlign::MiddleCenter;
        c.number->wrap = false;
        circles_.push_back(c);
    }
    for (std::size_t i = 0; i < circles_.size(); ++i) {
        Circle& c = circles_[i];
        c.root->SetActive(i < count);
        if (c.area) c.area->SetActive(i < count);
        if (i >= count) continue;
        const SectionData& s = *stage->section[i];
        c.root->transform().SetAnchoredPosition({float(s.answer_x), float(s.answer_y)});
        Color color = !sheet_ && i == section_ ? kCurrent : kOther;
        // The judge's circle where the section has no area; its shapes where it has one.
        c.root->Find("Ring")->SetActive(s.answer_area.empty());
        // The text alone is not enough: a new circle with an empty area has equal empty texts but
        // no outline object yet, and the lines below use that object.
        if (std::string drawn = AreaText(s.answer_area); drawn != c.areaDrawn || !c.area) {
            if (c.area) engine().scene().Destroy(c.area);
            c.area = &AreaOutline(*shapes_, "Area" + std::to_string(i + 1), s.answer_area, kLine, color);
            c.areaDrawn = std::move(drawn);
        }
        // Colour is not part of the compared text, so it is set each time and follows the choice
        // of section without a rebuild.
        Tint(*c.area, color);
        if (c.area->siblingIndex() != int(shapes_->children().size()) - 1) c.area->SetParent(shapes_, false);
        Tint(*c.root->Find("Ring"), color);
        Tint(*c.root->Find("Dot"), color);
        c.number->color = color;
        c.number->SetText(std::to_string(s.sectionId));
    }
    // The current circle on top of the others, its rectangle above it.
    auto toTop = [this](engine::GameObject& o) {
        // Setting the same parent again puts the object last among its siblings, and so on top. It
        // is skipped if the object is already there.
        if (o.siblingIndex() != int(shapes_->children().size()) - 1) o.SetParent(shapes_, false);
    };
    // The index may lie outside the stage's sections, when there is no stage for instance, so it
    // is checked before the circle is used.
    if (section_ < count) toTop(*circles_[section_].root);
    auto section = Section();
    frame_->SetActive(section && !sheet_);
    corner_->SetActive(section && !sheet_);
    if (section) {
        Vec2 at{float(section->answer_x), float(section->answer_y)};
        frame_->transform().SetAnchoredPosition(at);
        ResizeOutline(*frame_, {float(section->answer_w), float(section->answer_h)}, 3);
        corner_->transform().SetAnchoredPosition(at + Vec2{float(section->answer_w) / 2, float(section->answer_h) / 2});
        // The handle is raised after the frame, so it ends up on top of it.
        toTop(*frame_);
        toTop(*corner_);
    }

    std::string text;
    if (stage && section) {
        text += "Case " + std::to_string(fileIdOf(case_)) + "  Stage " + std::to_string(stage->stageId) + " " +
                Short(stage->stageName, 60) + "  Section " + std::to_string(section->sectionId) + "/" + std::to_string(count) +
                "   answer (" + std::to_string(section->answer_x) + ", " + std::to_string(section->answer_y) + ")  picture " +
                std::to_string(section->answer_w) + " x " + std::to_string(section->answer_h) + (edits_->dirty() ? "   unsaved" : "") +
                "\n";
        text += "Q: " + Short(section->question, 150) + "\n";
        text += "A: " + Short(section->answer, 150) + "\n";
    }
    auto problems = FileProblems();
    for (auto& o : Overlaps()) problems.push_back(o);
    if (problems.empty()) text += "no problems in this file\n";
    // At most two problems fit the strip and the rest are counted: with five, two are shown and
    // the next line says 3 more.
    for (std::size_t i = 0; i < problems.size() && i < 2; ++i) text += "! " + Short(problems[i], 110) + "\n";
    if (problems.size() > 2) text += "! ... " + std::to_string(problems.size() - 2) + " more (pinpoint validate)\n";
    if (!message_.empty()) text += "> " + message_ + "\n";
    text += "click set | drag a circle, the corner, a shape | c r p add a shape, del it, x v a corner | left/right section, "
            "up/down stage, page up/down case | tab preview | s save | u undo";
    // The text is built each frame but handed over only when it differs.
    if (stripText_->text() != text) stripText_->SetText(text);
}

std::array<int, 4> AuthorOverlay::PictureWindow() const {
    // The picture's parent is the window that clips it.
    const engine::GameObject* mask = gameObject().parent() ? gameObject().parent()->parent() : nullptr;
    const engine::Transform& window = mask ? mask->transform() : gameObject().transform();
    Vec2 min = window.rectMin(), size = window.rectSize();
    // Two opposite corners are enough; the minimum, maximum and absolute values below give the
    // same window whichever corner comes out lower or further left.
    engine::Vec3 a = window.TransformPoint({min.x, min.y, 0}), b = window.TransformPoint({min.x + size.x, min.y + size.y, 0});
    float height = engine().screenSize().y;
    // World y grows upwards and screenshot y downwards, so the top edge is taken from the height:
    // on a screen 1080 high, a top edge at 900 becomes 180.
    return {int(std::lround(std::min(a.x, b.x))), int(std::lround(height - std::max(a.y, b.y))), int(std::lround(std::fabs(b.x - a.x))),
            int(std::lround(std::fabs(b.y - a.y)))};
}

nlohmann::ordered_json AuthorOverlay::Report() const {
    nlohmann::ordered_json j;
    j["mode"] = preview_ ? "preview" : "answers";
    auto stage = Stage();
    auto section = Section();
    j["case"] = fileIdOf(case_);
    // Without a case the report still has each key, with an empty file name and zeros for the ids,
    // so a reader need not test for missing ones.
    j["file"] = case_ < cases_.size() ? cases_[case_].paths.front() : "";
    j["stage"] = stage ? stage->stageId : 0;
    j["section"] = section ? section->sectionId : 0;
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    // Points are listed for the whole stage, not just the current section. The area's text is
    // parsed, so it stands in the report as JSON rather than as a quoted string.
    if (stage)
        for (auto& s : stage->section)
            points.push_back({{"section", s->sectionId}, {"x", s->answer_x}, {"y", s->answer_y}, {"w", s->answer_w}, {"h", s->answer_h},
                              {"area", nlohmann::ordered_json::parse(AreaJson(s->answer_area))}});
    j["points"] = points;
    j["dirty"] = edits_->dirty();
    j["undo"] = edits_->undoDepth();
    j["message"] = message_;
    j["problems"] = FileProblems();
    j["overlaps"] = Overlaps();
    return j;
}

// Runs during static initialisation and makes the component known to the engine under this name;
// the constant itself is not read here.
static const bool registered = engine::Register<AuthorOverlay>("AuthorOverlay").Done();

}  // namespace author
