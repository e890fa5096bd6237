#pragma once
// A pointer to a field of a record, of any of the field types the study
// model stores (the codes S8 ... U32, Double, Boolean, string). Tables of
// these drive the generic code that resets, copies, compares, writes and
// reads records field by field.
#include <QString>

#include <cstdint>
#include <variant>

template <class C>
using TMembreChamp = std::variant<bool C::*, int8_t C::*, uint8_t C::*, int16_t C::*, uint16_t C::*,
                                  int32_t C::*, uint32_t C::*, double C::*, QString C::*>;
