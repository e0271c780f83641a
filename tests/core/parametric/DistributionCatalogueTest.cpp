/*
 * Checks the catalogue of parametric distribution types: the mapping between types and their list
 * numbers, the list texts in both languages, lookup by English text, the parameter captions, which
 * parameter fields and the eps field are shown, and the default parameter texts. The fixture
 * restores English after each test, since several tests switch the global language to Czech.
 */
#include <gtest/gtest.h>

#include "core/localization/TextCis.h"
#include "core/parametric/DistributionCatalogue.h"

namespace morvik {
namespace {

class CatalogueTest : public ::testing::Test {
protected:
    void TearDown() override { SetLanguage(Language::English); }
};

TEST_F(CatalogueTest, ListTextsInBothLanguages)
{
    const char* english[] = {
        "Normal",         "LogNormal_2P", "Gumbelovo_I",    "Gumbelovo_II", "Raised-cosine", "Cauchy",
        "Fisher-Tippett", "Laplace",      "Logistic",       "Weibull",      "Rayleigh",      "L\xC3\xA9vy",
        "Students",       "Beta_in_zero", "Beta_universal", "Gama",         "Snedecorovo",   "Pareto",
        "Uniform",        "Triangular",   "Exponencials",   "X2",           "Half-Logistic", "LogNormal_3P"};
    // The cli and the fit's output name a type by its place in the list: the places stay as they are.
    ASSERT_EQ(std::size(english), static_cast<size_t>(DistributionTypeCount));
    // Every number from 0 to DistributionTypeCount - 1 maps to a type and back to the same number.
    for (int number = 0; number < DistributionTypeCount; ++number) {
        const std::optional<DistributionType> type = TypeFromNumber(number);
        ASSERT_TRUE(type) << number;
        EXPECT_EQ(TypeNumber(*type), number);
        EXPECT_EQ(TypeListText(*type, Language::English), english[number]) << number;
    }
    // -1 and DistributionTypeCount both lie outside the list.
    EXPECT_FALSE(TypeFromNumber(-1));
    EXPECT_FALSE(TypeFromNumber(DistributionTypeCount));
    // The Czech texts are written as escaped bytes.
    EXPECT_EQ(TypeListText(DistributionType::Normal, Language::Czech), "Norm\xC3\xA1ln\xC3\xAD");
    EXPECT_EQ(TypeListText(DistributionType::Exponential, Language::Czech), "Exponenci\xC3\xA1ln\xC3\xAD");
    EXPECT_EQ(TypeListText(DistributionType::Student, Language::Czech), "Studentovo");
    EXPECT_EQ(TypeListText(DistributionType::BetaInZero, Language::Czech), "Beta_v_nule");
    EXPECT_EQ(TypeListText(DistributionType::BetaUniversal, Language::Czech), "Beta_obecn\xC3\xA9");
    EXPECT_EQ(TypeListText(DistributionType::Weibull, Language::Czech), "Weibull");
    SetLanguage(Language::Czech);
    // Without a language argument, the current language is used.
    EXPECT_EQ(TypeListText(DistributionType::Student), "Studentovo");
}

TEST_F(CatalogueTest, FindsTypesByEnglishText)
{
    // Lookup ignores letter case and the current language, but Czech texts and a trailing space
    // find nothing.
    EXPECT_EQ(FindTypeByEnglishText("Weibull"), DistributionType::Weibull);
    EXPECT_EQ(FindTypeByEnglishText("beta_universal"), DistributionType::BetaUniversal);
    EXPECT_EQ(FindTypeByEnglishText("L\xC3\xA9vy"), DistributionType::Levy);
    SetLanguage(Language::Czech);
    EXPECT_EQ(FindTypeByEnglishText("Exponencials"), DistributionType::Exponential);
    EXPECT_EQ(FindTypeByEnglishText("Beta_v_nule"), std::nullopt);
    EXPECT_EQ(FindTypeByEnglishText("Normal "), std::nullopt);
}

TEST_F(CatalogueTest, CaptionsAndGroupCaption)
{
    EXPECT_EQ(GroupCaption(DistributionType::Normal), "Param.distribution :  F (x | Mi,Sigma)");
    EXPECT_EQ(GroupCaption(DistributionType::Snedecor), "Param.distribution :  F(x|n1,n2)");
    // Parameters are indexed from zero; the third LogNormal_3P caption keeps its leading spaces.
    EXPECT_EQ(ParameterCaption(DistributionType::Cauchy, 1), "Gama");
    EXPECT_EQ(ParameterCaption(DistributionType::Pareto, 0), "Xm");
    EXPECT_EQ(ParameterCaption(DistributionType::LogNormal3P, 2), "        Skewness");
    EXPECT_EQ(ParameterCaption(DistributionType::BetaUniversal, 3), "b");
    // Rayleigh, a one-parameter type, has an empty second caption.
    EXPECT_EQ(ParameterCaption(DistributionType::Rayleigh, 1), "");
    SetLanguage(Language::Czech);
    EXPECT_EQ(GroupCaption(DistributionType::Gama), "Frekv.funkce :  F (x | k,theta)");
}

TEST_F(CatalogueTest, VisibilityOfParametersAndEps)
{
    // Parameter 2 hidden for the one-parameter types, 3 shown for 14, 19, 23, 4 only for 14.
    for (const DistributionType type : AllDistributionTypes) {
        const int n = TypeNumber(type);
        // By the order of the list, these numbers are Rayleigh, the type at 11, Students,
        // Exponencials, X2 and Half-Logistic.
        const bool oneParameter = n == 10 || n == 11 || n == 12 || n == 20 || n == 21 || n == 22;
        EXPECT_TRUE(ParameterShown(type, 0)) << n;
        EXPECT_EQ(ParameterShown(type, 1), !oneParameter) << n;
        // The third field is shown for Beta_universal (14), Triangular (19) and LogNormal_3P (23),
        // and the fourth only for Beta_universal.
        EXPECT_EQ(ParameterShown(type, 2), n == 14 || n == 19 || n == 23) << n;
        EXPECT_EQ(ParameterShown(type, 3), n == 14) << n;
    }
    // Uniform and Triangular hide eps here; Weibull shows it at 1 but not at 0.9, Beta_in_zero
    // shows it for (1.1, 1.1) but not for (1.1, 1), and Normal shows it at -5.
    EXPECT_FALSE(EpsShown(DistributionType::Uniform, 10, 1));
    EXPECT_FALSE(EpsShown(DistributionType::Triangular, 10, 1));
    EXPECT_TRUE(EpsShown(DistributionType::Weibull, 1, 1));
    EXPECT_FALSE(EpsShown(DistributionType::Weibull, 0.9, 1));
    EXPECT_TRUE(EpsShown(DistributionType::BetaInZero, 1.1, 1.1));
    EXPECT_FALSE(EpsShown(DistributionType::BetaInZero, 1.1, 1));
    EXPECT_TRUE(EpsShown(DistributionType::Normal, -5, -5));
}

TEST_F(CatalogueTest, DefaultTexts)
{
    // The starting texts before any type's defaults are applied.
    EXPECT_EQ(InitialParameterTexts, (ParameterTexts{"1", "2", "1.5", "1"}));
    ParameterTexts texts = {"a", "b", "c", "d"};
    // Triangular sets three texts and leaves the fourth as it was.
    ApplyDefaultParameterTexts(DistributionType::Triangular, texts);
    EXPECT_EQ(texts, (ParameterTexts{"0", "20", "5", "d"}));
    ApplyDefaultParameterTexts(DistributionType::Gama, texts);
    // Gama sets all four texts, though only its first two fields are shown.
    EXPECT_EQ(texts, (ParameterTexts{"10", "1", "1.1", "1.9"}));
}

}  // namespace
}  // namespace morvik
