/*
 * Checks DeviceModels' lookup from a volume label to a model name, one parameterized case per
 * label, and the firmware file name for each model. The cases show that matching ignores letter
 * case but not blanks or extra characters, and that an unmatched label gives an empty model.
 */
#include "tests/support/testnames.h"
#include "updater/devicemodels.h"

#include <gtest/gtest.h>

namespace {

// The name feeds CaseName for the test's name. The model is the expected result, empty where no
// model should match.
struct LabelCase
{
    const char *name;
    const char *label;
    const char *model;
};

// Prints the label in quotes, so that leading and trailing blanks can be seen in failure output.
void PrintTo(const LabelCase &test, std::ostream *out)
{
    *out << '"' << test.label << '"';
}

class ModelForLabel : public testing::TestWithParam<LabelCase>
{};

TEST_P(ModelForLabel, MatchesTheWholeLabelOnly)
{
    // Both sides go through QString::fromUtf8, so an empty expected model compares as an empty
    // string.
    EXPECT_EQ(DeviceModels::modelForLabel(QString::fromUtf8(GetParam().label)), QString::fromUtf8(GetParam().model));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Labels, ModelForLabel,
                         testing::Values(LabelCase{"OvtSpaceUpdate", "OVT Update", "Velora"},
                                         LabelCase{"OvtDashUpdate", "OVT-Update", "Velora-SD"},
                                         LabelCase{"TvrqUpdate", "TVRQ Update", "Tavani"},
                                         LabelCase{"TavaniAvs", "Tavani AVS", "Tavani"},
                                         LabelCase{"LowerCase", "ovt update", "Velora"},
                                         LabelCase{"TrailingBlank", "OVT Update ", ""},
                                         LabelCase{"LeadingBlank", " OVT Update", ""},
                                         LabelCase{"MoreAfterIt", "OVT Update2", ""},
                                         LabelCase{"PrefixOnly", "OVT", ""},
                                         LabelCase{"ModelNameAlone", "Tavani", ""},
                                         LabelCase{"Empty", "", ""}),
                         CaseName());
// clang-format on

TEST(FirmwareFileName, NamesTheShippedFilePerModel)
{
    EXPECT_EQ(DeviceModels::firmwareFileName(QStringLiteral("Tavani")), QStringLiteral("TavaniFW2.12.bin"));
    EXPECT_EQ(DeviceModels::firmwareFileName(QStringLiteral("Velora")), QStringLiteral("VeloraFW1.05-INT.bin"));
    EXPECT_EQ(DeviceModels::firmwareFileName(QStringLiteral("Velora-SD")), QStringLiteral("VeloraFW1.05-SD.bin"));
    // A model with no shipped file gives a null QString.
    EXPECT_EQ(DeviceModels::firmwareFileName(QStringLiteral("Aurora")), QString());
}

} // namespace
