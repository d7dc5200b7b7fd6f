#pragma once
// How every result panel and label writes a number: plain digits, in the shortest decimal form that reads
// back as the same float ("100000", "2.5"), never in exponent form ("1e+05"), whatever its size.
#include <string>

namespace zv::game {

std::string numberText(float value);

}  // namespace zv::game
