#pragma once
// Names of the keys under which the player's progress and flags are saved.
namespace PersonData {

inline constexpr const char* maxJsonId = "MIRTEK04maxJsonId";
inline constexpr const char* maxStageId = "MIRTEK04maxStageId";
inline constexpr const char* maxSectionId = "MIRTEK04maxSectionId";
inline constexpr const char* CurrentJsonId = "MIRTEK04JsonId";
inline constexpr const char* CurrentStageId = "MIRTEK04StageId";
inline constexpr const char* CurrentSectionId = "MIRTEK04SectionId";
inline constexpr const char* isShow = "MIRTEK04isShow";
inline constexpr const char* Over = "Over";
inline constexpr const char* First = "First";

}  // namespace PersonData
