#pragma once

#include "numbers.h"

#include <string>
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

// The probe and the beam, on the screens that place a reflector or work
// from the probe's element.
inline constexpr std::string_view kBeamAngleInstruction = "Введите угол ввода ПЭП α в градусах";
inline constexpr std::string_view kBeamAngleRecordLabel = "Угол ввода ПЭП α, °";
inline constexpr std::string_view kSoundPathInstruction =
    "Введите расстояние по лучу r до отражателя в мм (показание дефектоскопа)";
inline constexpr std::string_view kSoundPathRecordLabel = "Расстояние по лучу r, мм";
inline constexpr std::string_view kElementDiameterInstruction = "Введите диаметр пьезоэлемента D в мм";
inline constexpr std::string_view kElementDiameterRecordLabel = "Диаметр пьезоэлемента D, мм";
inline constexpr std::string_view kFrequencyInstruction = "Введите частоту ПЭП f в МГц";
inline constexpr std::string_view kFrequencyRecordLabel = "Частота ПЭП f, МГц";

// Where a beam of 90° and more cannot be followed into the part.
inline constexpr std::string_view kAngleBelowNinetyText = "Угол ввода ПЭП должен быть меньше 90°";

// The part's thickness in the records.
inline constexpr std::string_view kPartThicknessRecordLabel = "Толщина изделия T, мм";

// The attenuation, on the screens that take it over a difference of paths.
inline constexpr std::string_view kAttenuationInstruction =
    "Введите коэффициент затухания δ в дБ/м (0, если затухание не учитывается)";
inline constexpr std::string_view kAttenuationRecordLabel = "Коэффициент затухания δ, дБ/м";

// A length in its result box: " 14.64 мм ".
[[nodiscard]] inline std::string millimetresResultText(double value)
{
    return " " + formatDouble(value) + " мм ";
}

} // namespace ekhometron
