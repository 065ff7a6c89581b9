#pragma once
// A label of the language tables with places for what the game fills in: "Chapter {0}",
// "第{0}章". Each "{n}" takes the n-th text; a place without a text stays as it is written, and
// the texts filled in are not read for places again (a name may hold braces).
#include <string>
#include <vector>

std::string FillPlaces(const std::string& format, const std::vector<std::string>& texts);
