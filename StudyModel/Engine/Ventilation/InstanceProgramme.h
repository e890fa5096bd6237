#pragma once
// Holder of a process-wide object of the ventilation data (one per type),
// created at start-up or on first use and freed at the end of the run.
#include <memory>

template <class T>
std::unique_ptr<T> &InstanceProgramme()
{
    static std::unique_ptr<T> instance;
    return instance;
}
