#include "updater/devicemodels.h"

#include <gtest/gtest.h>

namespace {

struct LabelCase
{
    const char *label;
    const char *model;
};

class ModelForLabel : public testing::TestWithParam<LabelCase>
{
};

TEST_P(ModelForLabel, MatchesTheWholeLabelOnly)
{
    EXPECT_EQ(DeviceModels::modelForLabel(QString::fromUtf8(GetParam().label)),
              QString::fromUtf8(GetParam().model));
}

INSTANTIATE_TEST_SUITE_P(Labels, ModelForLabel,
                         testing::Values(LabelCase{"OVT Update", "Velora"},
                                         LabelCase{"OVT-Update", "Velora-SD"},
                                         LabelCase{"TVRQ Update", "Tavani"},
                                         LabelCase{"Tavani AVS", "Tavani"},
                                         LabelCase{"ovt update", "Velora"},
                                         LabelCase{"OVT Update ", ""},
                                         LabelCase{" OVT Update", ""},
                                         LabelCase{"OVT Update2", ""},
                                         LabelCase{"OVT", ""},
                                         LabelCase{"Tavani", ""},
                                         LabelCase{"", ""}));

TEST(FirmwareFileName, NamesTheShippedFilePerModel)
{
    EXPECT_EQ(DeviceModels::firmwareFileName(QStringLiteral("Tavani")), QStringLiteral("TavaniFW2.12.bin"));
    EXPECT_EQ(DeviceModels::firmwareFileName(QStringLiteral("Velora")), QStringLiteral("VeloraFW1.05-INT.bin"));
    EXPECT_EQ(DeviceModels::firmwareFileName(QStringLiteral("Velora-SD")), QStringLiteral("VeloraFW1.05-SD.bin"));
    EXPECT_EQ(DeviceModels::firmwareFileName(QStringLiteral("Aurora")), QString());
}

} // namespace
