#pragma once
// Whether a tap at an object's centre would reach it now: it is drawn, nothing that takes taps
// lies over it, and it is the control that would be clicked (the page's "Start can be tapped").
namespace engine {
class GameObject;
}

namespace app {

class Session;

bool TapReaches(Session& session, engine::GameObject& control);

}  // namespace app
