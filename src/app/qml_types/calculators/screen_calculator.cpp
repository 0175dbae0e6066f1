#include "screen_calculator.h"

namespace ekhometron {

void ScreenCalculator::calculate()
{
    run();
    emit changed();
}

} // namespace ekhometron
