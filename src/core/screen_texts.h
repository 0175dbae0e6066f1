#pragma once

#include <string_view>

namespace ekhometron {

// The texts that more than one screen shows, written once.

// Over the probe-angle field of the screens that read the angle off the
// coefficient curve, and its name in their records.
inline constexpr std::string_view kProbeAngleInstruction =
    "Введите угол ввода ПЭП в градусах. От 38 до 75 градусов.";
inline constexpr std::string_view kProbeAngleRecordLabel = "Угол ввода ПЭП, °";

// Over the fields of the notch of the block at hand.
inline constexpr std::string_view kAvailableNotchHeightInstruction =
    "Введите высоту \"зарубки\" h имеющегося настроечного образца в мм";
inline constexpr std::string_view kAvailableNotchWidthInstruction =
    "Введите ширину \"зарубки\" b имеющегося настроечного образца в мм";

// A notch's height and width in the records.
inline constexpr std::string_view kNotchHeightRecordLabel = "Высота «зарубки» h, мм";
inline constexpr std::string_view kNotchWidthRecordLabel = "Ширина «зарубки» b, мм";

} // namespace ekhometron
