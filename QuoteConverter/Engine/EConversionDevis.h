#pragma once
// The error of the quote converter that reaches its main block, where it is
// written to standard output as "EConversionDevis: <message>".
#include <stdexcept>

class EConversionDevis : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
