/*
 * Checks that names written in tool tables can be turned into objects by RuntimeFactory, and that
 * each object is of the class its name says. The first test creates everything in kEffects and
 * kLogics through the matching base type and compares the demangled class name with the table
 * entry. The second test looks at inheritance instead, since the screens select logics by
 * dynamic_cast. Both go through the same factory singleton, which has to come from the shared
 * library and not from a copy linked into the test program.
 */
#include <cxxabi.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "tools/core/Effect.h"
#include "tools/core/OperateLogic.h"
#include "tools/core/RuntimeFactory.h"
#include "tools/core/ToolsTest.h"
#include "tools/logics/Logic_10.h"
#include "tools/logics/Logic_2.h"
#include "tools/logics/SpineLogic.h"
#include "tools/logics/SpineLogicSpa.h"
#include "tools/logics/SpineLogic_Ext.h"
#include "tools/logics/SpineLogic_Rect.h"

namespace {

// Every behaviour a tool table may name. No code names most of them, so only their registrations keep them
// in the library.
const char* const kEffects[] = {"Effect",
                                "DefaultBottleLogic_1",
                                "DefaultBottleLogic_2",
                                "UsingBottleLogic_1",
                                "AfterBottleLogic_1",
                                "ClickBottleLogic_1",
                                "DefaultShadow_8",
                                "DefaultShadow_8_action",
                                "DefaultEyeMask",
                                "UsingEyeMask",
                                "AfterEyeMask",
                                "ClickEyeMask",
                                "DefaultNext_Scale",
                                "ClickShadow_1_1",
                                "ClickShadow_2_1",
                                "Click_Switch_1",
                                "MyUsingShadow_3",
                                "MyAfterShadow_4",
                                "MyUsingShadow_3_ext",
                                "MyUsingShadow_11",
                                "MyUsingShadow_12",
                                "MyAfterShadow_12",
                                "MyClickShadow_1",
                                "MyUsingShadow_6",
                                "MyUsingShadow_8",
                                "MyUsingShadow_13",
                                "AfterShadow_4_ext",
                                "MyUsingShadow_3_e",
                                "MyUsingShadow_9",
                                "MyDefault_9",
                                "MyAfter_9",
                                "DefaultEyeMask_1",
                                "UsingEyeMask_1",
                                "AfterEyeMask_1",
                                "After_4",
                                "After_1",
                                "After_2",
                                "After_3",
                                "After_5",
                                "After_6",
                                "AfterShadow_1",
                                "AfterShadow_2",
                                "AfterShadow_4",
                                "AfterNext",
                                "BeforeEffect_None",
                                "Before_1",
                                "Before_2",
                                "BeforeEffect_3",
                                "Before_3",
                                "BeforeNext",
                                "Default_1",
                                "Default_2",
                                "Default_3",
                                "Default_4",
                                "DefaultShadow_1",
                                "DefaultShadow_3",
                                "DefaultShadow_4",
                                "DefaultShadow_6",
                                "DefaultShadow_7",
                                "DefaultNext",
                                "Click_1",
                                "Click_2",
                                "Click_3",
                                "Click_4",
                                "Using_1",
                                "Using_2",
                                "Using_3",
                                "Using_4",
                                "Using_5",
                                "Using_6",
                                "UsingShadow_3",
                                "UsingShadow_4",
                                "UsingShadow_5",
                                "UsingShadow_6",
                                "UsingShadow_7",
                                "UsingShadow_8",
                                "UsingShadow_9",
                                "UsingShadow_10",
                                "UsingShadow_11",
                                "ClickShadow_1",
                                "ClickShadow_2",
                                "ClickShadow_3"};

// Kept apart from the effects because each list is created through its own base type, and the
// factory gives null when the base does not fit.
const char* const kLogics[] = {
    "OperateLogic",    "MyLogic_1",        "MyLogic_5",         "MyLogic_2",         "MyLogic_3",
    "MyLogic_4",       "MyLogic_4_s",      "MyLogic_4_s_alpha", "MyLogic_e1",        "MyLogic_e4",
    "MyLogic_e6",      "MyLogic_11",       "SpineLogic",        "SpineLogicSpa",     "SpineLogic_Ext",
    "SpineLogic_Ext1", "SpineLogic1",      "SpineLogic1_brow",  "SpineLogic1_Spa",   "SpineLogic3",
    "SpineLogic2",     "MySpineLogic_Pop", "SpineLogic_Soft",   "SpineLogic_Rect",   "SpineLogic2_Ext",
    "SpineLogic_8",    "MyLogic_2_Rect",   "LogicEyeMask_1",    "Logic_1",           "Logic_9",
    "Logic_2",         "Logic_3",          "Logic_4",           "OperateLogic_rect", "Logic_5",
    "Logic_6",         "Logic_7",          "Logic_8",           "Logic_MakeUp",      "Logic_10",
    "Logic_12",        "Logic_11",         "Logic_1_ext",       "Logic_2_ext",       "Logic_5_ext"};

// Gives the full name of the object's dynamic type, for example tools::After_1 for an After_1 held
// as a Ref. The object must not be null, because typeid on a dereferenced null pointer throws; the
// callers assert that first.
std::string className(const engine::Ref* object) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer is given free as its deleter
    // instead of the default delete.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status), &std::free);
    // On failure the pointer is null and must not become a std::string. The empty string returned
    // instead equals no expected name, so the comparison fails visibly.
    return status == 0 ? name.get() : "";
}

// Adds nothing to ToolsTest but a suite name of its own.
class RegisteredNamesTest : public tools::testing::ToolsTest {};

TEST_F(RegisteredNamesTest, TheShippedLibraryKnowsEveryNameAsItsOwnClass) {
    Dl_info where{};
    // dladdr finds the loaded binary that contains an address and returns 0 when there is none.
    // Asserting here keeps the next line from building a string out of a null file name.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&tools::RuntimeFactory::getInstance), &where), 0);
    // Classes linked straight into the test program would be registered whatever the library
    // holds, so the lookups below would prove nothing about the library.
    EXPECT_NE(std::string(where.dli_fname).find("libmakeover.so"), std::string::npos) << where.dli_fname;

    tools::RuntimeFactory* factory = tools::RuntimeFactory::getInstance();
    for (const char* name : kEffects) {
        tools::Effect* effect = factory->create<tools::Effect>(name);
        // Stops at the first unknown name and prints it, since className needs a real object.
        ASSERT_NE(effect, nullptr) << name;
        // Existence alone is not enough: a name registered for the wrong class, or for a base
        // class, would still give an object. For After_1 the text has to be exactly
        // tools::After_1.
        EXPECT_EQ(className(effect), std::string("tools::") + name);
    }
    for (const char* name : kLogics) {
        tools::OperateLogic* logic = factory->create<tools::OperateLogic>(name);
        ASSERT_NE(logic, nullptr) << name;
        EXPECT_EQ(className(logic), std::string("tools::") + name);
    }
    // 82 effects and 45 logics. Adding or removing a name in either list means changing this total
    // too, so an entry cannot drop out of the lists unnoticed.
    EXPECT_EQ(std::size(kEffects) + std::size(kLogics), 127u);
}

// The screens find their tools by the kind of their logic, so the kinds must be exactly these.
TEST_F(RegisteredNamesTest, LogicsAreOfTheKindsTheScreensLookFor) {
    struct Kind {
        const char* name;
        // One flag for each cast below, in the same order: SpineLogic, Logic_MakeUp, Logic_2 and
        // Logic_2_ext.
        bool spineLogic, makeUp, erase, rinsingErase;
    };
    // The false entries count as much as the true ones. SpineLogic_Ext, for instance, is not a
    // SpineLogic in spite of its name, and SpineLogic2 is none of the four. Logic_2_ext sets both
    // of the last flags because it is a Logic_2 as well.
    const Kind kinds[] = {
        {"SpineLogic1", true, true, false, false},     {"SpineLogic_8", true, true, false, false},
        {"SpineLogic_Soft", true, true, false, false}, {"SpineLogic2_Ext", true, true, false, false},
        {"SpineLogic_Ext", false, true, false, false}, {"SpineLogic_Ext1", false, true, false, false},
        {"SpineLogicSpa", false, true, false, false},  {"SpineLogic1_Spa", false, true, false, false},
        {"SpineLogic2", false, false, false, false},   {"MyLogic_4_s", false, true, false, false},
        {"Logic_12", false, true, false, false},       {"MyLogic_2_Rect", false, false, true, false},
        {"MyLogic_2", false, false, true, false},      {"Logic_2_ext", false, false, true, true},
    };
    tools::RuntimeFactory* factory = tools::RuntimeFactory::getInstance();
    for (const Kind& kind : kinds) {
        auto* logic = factory->create<tools::OperateLogic>(kind.name);
        ASSERT_NE(logic, nullptr) << kind.name;
        // The cast succeeds for the class itself and for anything derived from it, so each line
        // compares a whole branch of the hierarchy and not one exact type. These are expectations,
        // so one wrong kind does not hide the others.
        EXPECT_EQ(dynamic_cast<tools::SpineLogic*>(logic) != nullptr, kind.spineLogic) << kind.name;
        EXPECT_EQ(dynamic_cast<tools::Logic_MakeUp*>(logic) != nullptr, kind.makeUp) << kind.name;
        EXPECT_EQ(dynamic_cast<tools::Logic_2*>(logic) != nullptr, kind.erase) << kind.name;
        EXPECT_EQ(dynamic_cast<tools::Logic_2_ext*>(logic) != nullptr, kind.rinsingErase) << kind.name;
    }
    // These names contain Logic but belong to effects. Asked for as a logic they must give null
    // and not a wrongly cast pointer.
    for (const char* bottle : {"DefaultBottleLogic_1", "UsingBottleLogic_1", "ClickBottleLogic_1"}) {
        EXPECT_EQ(factory->create<tools::OperateLogic>(bottle), nullptr) << bottle << " is an effect";
        // Shows that the null above comes from the base type and not from a name the factory does
        // not know.
        EXPECT_NE(factory->create<tools::Effect>(bottle), nullptr) << bottle;
    }
}

}  // namespace
