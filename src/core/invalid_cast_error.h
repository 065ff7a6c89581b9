#pragma once
// The registry's type-conversion error: a panel asked for as a class it is not.
#include <stdexcept>

class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
