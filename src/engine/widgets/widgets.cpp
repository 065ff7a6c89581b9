// The engine's widget classes and the properties a scene file may set on them.
#include <nlohmann/json.hpp>

#include "engine/class_registry.h"
#include "engine/engine.h"
#include "engine/execution_order.h"
#include "engine/load_context.h"
#include "engine/widgets/animation.h"
#include "engine/widgets/aspect_ratio_fitter.h"
#include "engine/widgets/audio_source.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/landscape_rect.h"
#include "engine/widgets/mask.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/text.h"

namespace engine {

using nlohmann::json;

// Turns an alignment's name into its enum value by position, so this list must keep the order of
// platform::TextAlign: "UpperRight" is entry 2 and becomes value 2.
static platform::TextAlign ReadAlign(const json& v, LoadContext& ctx) {
    static const char* names[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    std::string s;
    ReadProperty(v, s, ctx);
    for (int i = 0; i < 9; ++i)
        if (s == names[i]) return platform::TextAlign(i);
    // No value is returned after this call, so the function depends on Fail not returning.
    ctx.Fail("unknown alignment \"" + s + "\" (UpperLeft ... LowerRight)");
}

// A button's listeners in a scene file: [{"target": path, "method": name, "component": class}].
// The method is looked up on the named component class of the target, or on the first
// component of the target that has a method of that name.
static void ReadOnClick(Button& button, const json& v, LoadContext& ctx) {
    if (!v.is_array()) ctx.Fail("expected a list of {\"target\", \"method\"}");
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Paired with the Pop at the end of the pass, so everything between them, including the
        // deferred reference, is set up under this entry's index.
        ctx.Push(std::to_string(i));
        const json& b = v[i];
        if (!b.is_object() || !b.contains("method") || !b["method"].is_string())
            ctx.Fail("expected {\"target\": path, \"method\": name}");
        // Only the method is required. A missing target becomes ".", and a missing component
        // leaves cls empty, which turns off the class filter below.
        std::string target = b.value("target", std::string("."));
        std::string method = b["method"].get<std::string>();
        std::string cls = b.value("component", std::string());
        // The strings are captured by value because they end with this pass, while the button is
        // captured by reference and must still exist when the target is resolved.
        DeferReference(json(target), ctx, "component with a method " + method, [&button, method, cls](GameObject& o) {
            for (auto& c : o.components()) {
                // Compares the exact class name, so naming a base class does not select a
                // component of a derived one.
                if (!cls.empty() && c->componentClass().name != cls) continue;
                // With no class given, "Play" on an object holding an Image and then an
                // AudioSource passes over the Image and binds the AudioSource.
                if (!c->componentClass().FindMethod(method)) continue;
                Component* target = c.get();
                // The listener keeps a plain pointer and calls by name at each click, so the
                // target component must outlive it.
                button.AddListener([target, method] { target->CallMethod(method); });
                return true;
            }
            // Reports that nothing on the object matched; no listener has been added in that case.
            return false;
        });
        ctx.Pop();
    }
}

// Initialising this constant runs the registrations as a side effect, normally before main. The
// names given here are the ones scene files use, so renaming one breaks the scenes that mention
// it.
static const bool registered = [] {
    Register<Graphic>("Graphic").Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    Register<Image, Graphic>("Image")
        .Property("sprite",
                  [](Image& image, const json& v, LoadContext& ctx) {
                      std::string path;
                      ReadProperty(v, path, ctx);
                      image.sprite = ctx.engine().resources().LoadSprite(path);
                      // A picture that is there but cannot be shown was named in the log; the scene
                      // goes on without it.
                      auto& resources = ctx.engine().resources();
                      // A null sprite alone is not an error: loading fails only when no file of a
                      // picture type is found under the path either.
                      if (!image.sprite && resources.Locate(path, Resources::PictureExtensions()).empty())
                          ctx.Fail("no picture \"" + path + "\" in the resources");
                  })
        .Field("preserveAspect", &Image::preserveAspect);
    // Text and size go through their setters so that a change runs the dirty callbacks. The other
    // properties are written directly and notify nobody.
    Register<Text, Graphic>("Text")
        .Property("text", [](Text& t, const json& v, LoadContext& ctx) {
            std::string s;
            ReadProperty(v, s, ctx);
            t.SetText(s);
        })
        .Property("fontSize", [](Text& t, const json& v, LoadContext& ctx) {
            float f;
            ReadProperty(v, f, ctx);
            t.SetFontSize(f);
        })
        .Property("alignment", [](Text& t, const json& v, LoadContext& ctx) { t.alignment = ReadAlign(v, ctx); })
        .Field("wrap", &Text::wrap)
        .Field("bestFit", &Text::bestFit)
        .Field("minFontSize", &Text::minFontSize);
    Register<Button>("Button").Field("interactable", &Button::interactable).Property("onClick", ReadOnClick);
    Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("interactable", &CanvasGroup::interactable);
    Register<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
    // Both references may stay unset: without content, dragging does nothing, and without a
    // viewport the object's own rectangle serves as one.
    Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical);
    Register<Canvas>("Canvas").Order(order::Canvas);
    // The canvas reads this factor afresh at each layout and treats zero or less as 1.
    Register<CanvasScaler>("CanvasScaler").Order(order::Canvas).Field("scaleFactor", &CanvasScaler::scaleFactor);
    Register<LandscapeRect>("LandscapeRect")
        .Order(order::Layout)
        .Field("anchorMin", &LandscapeRect::anchorMin)
        .Field("anchorMax", &LandscapeRect::anchorMax)
        .Field("pivot", &LandscapeRect::pivot)
        .Field("anchoredPosition", &LandscapeRect::anchoredPosition)
        .Field("sizeDelta", &LandscapeRect::sizeDelta);
    // Sized from its parent, so running ahead of the canvas would make it follow a screen resize
    // one frame late.
    Register<AspectRatioFitter>("AspectRatioFitter")
        .Order(order::Layout)
        .Property("aspectMode",
                  [](AspectRatioFitter& f, const json& v, LoadContext& ctx) {
                      std::string s;
                      ReadProperty(v, s, ctx);
                      // Names are matched exactly, including case; anything else is reported as a
                      // failure rather than falling back to the default mode.
                      if (s == "EnvelopeParent") f.aspectMode = AspectRatioFitter::Mode::EnvelopeParent;
                      else if (s == "FitInParent") f.aspectMode = AspectRatioFitter::Mode::FitInParent;
                      else ctx.Fail("unknown aspect mode \"" + s + "\" (EnvelopeParent, FitInParent)");
                  })
        .Field("aspectRatio", &AspectRatioFitter::aspectRatio);
    // The elapsed time is not offered to scenes, so a loaded fade starts from its default of 0.
    Register<Animation>("Animation")
        .Field("from", &Animation::from)
        .Field("to", &Animation::to)
        .Field("duration", &Animation::duration);
    Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Property("volume", [](AudioSource& a, const json& v, LoadContext& ctx) {
            float f;
            ReadProperty(v, f, ctx);
            // The setter clamps to the range 0 to 1, so a scene's 1.5 is stored as 1.
            a.SetVolume(f);
        })
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
    // The value only gives the constant something to hold.
    return true;
}();

}  // namespace engine
