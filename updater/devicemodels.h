#pragma once

#include <QString>

// The device models the updater knows, by the label of their update volume,
// and the firmware file shipped for each.
namespace DeviceModels {

// "Tavani", "Velora" or "Velora-SD"; empty for any other label. The whole
// label must match: no trimming, no prefix.
QString modelForLabel(const QString &label);

// The name of the firmware file in the resources folder; empty for an
// unknown model.
QString firmwareFileName(const QString &model);

} // namespace DeviceModels
