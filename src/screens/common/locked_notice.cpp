/*
 * Answers a click by passing `key` to the toast; the pointer data plays no part.
 */
#include "screens/common/locked_notice.h"

#include "core/player_notices.h"
#include "engine/class_registry.h"

void LockedNotice::OnPointerClick(const engine::PointerEventData&) { ToastFromTable(key); }

static const bool registered = engine::Register<LockedNotice>("LockedNotice").Field("key", &LockedNotice::key).Done();
