/*
 * Tests how the program's arguments are parsed and what its help and version texts say. Each row
 * of the table is one argument list with its expected outcome, run through parseCommandLine by a
 * single parameterized test. That test compares the renderer only for a run and the message only
 * for a failure, so the other rows may leave those fields out. The two texts have tests of their
 * own.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace ekhometron {
namespace {

using Action = CommandLine::Action;

// Rows are filled in by position, so a failure row writes {} for the renderer merely to reach
// mentions. A run row that names no renderer expects the software one.
struct Case
{
    std::vector<std::string_view> arguments;
    Action action;
    Renderer renderer = Renderer::Software;
    // For a failure: a piece of the message that names the culprit.
    std::string_view mentions = {};
};

class CommandLineCases : public ::testing::TestWithParam<Case>
{
};

TEST_P(CommandLineCases, Parse)
{
    const Case& c = GetParam();
    const CommandLine result = parseCommandLine(c.arguments);
    EXPECT_EQ(result.action, c.action);
    if (c.action == Action::Run) {
        EXPECT_EQ(result.renderer, c.renderer);
    }
    if (c.action == Action::Fail) {
        // An empty piece is found in every message, so a failure row without mentions would check
        // nothing here.
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << "one line: " << result.error;
    }
}

// An option's value may be the next argument: "offscreen" passes after "-platform", while a bare
// "notes.txt" is refused, and so is "-platform" with nothing after it.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineCases,
                         ::testing::Values(
                             // The software scene graph unless told otherwise; the last choice wins.
                             Case{{}, Action::Run, Renderer::Software},
                             Case{{"--renderer=gpu"}, Action::Run, Renderer::Gpu},
                             Case{{"--renderer=software"}, Action::Run, Renderer::Software},
                             Case{{"--renderer", "gpu"}, Action::Run, Renderer::Gpu},
                             Case{{"--renderer=gpu", "--renderer=software"}, Action::Run, Renderer::Software},
                             Case{{"--help"}, Action::Help}, Case{{"-h"}, Action::Help},
                             Case{{"--version"}, Action::Version}, Case{{"-v"}, Action::Version},
                             Case{{"--renderer=gpu", "--help"}, Action::Help},
                             // Qt's own options are Qt's.
                             Case{{"-platform", "offscreen"}, Action::Run},
                             Case{{"-reverse", "--renderer=gpu"}, Action::Run, Renderer::Gpu},
                             Case{{"-qmljsdebugger=port:3768"}, Action::Run},
                             // Everything else is refused, naming what was wrong.
                             Case{{"--bogus"}, Action::Fail, {}, "--bogus"},
                             Case{{"--renderer=opengl"}, Action::Fail, {}, "opengl"},
                             Case{{"--renderer="}, Action::Fail, {}, "--renderer"},
                             Case{{"--renderer"}, Action::Fail, {}, "--renderer"},
                             Case{{"-platform"}, Action::Fail, {}, "-platform"},
                             Case{{"notes.txt"}, Action::Fail, {}, "notes.txt"},
                             Case{{"--renderer=gpu", "-x"}, Action::Fail, {}, "-x"}));

// Looks for pieces rather than the whole text, so the wording around them can change without
// breaking the test.
TEST(CommandLineTexts, HelpNamesBothRenderersAndTheOverride)
{
    const std::string help = helpText("ekhometron");
    for (std::string_view piece :
         {"ekhometron", "--renderer=software", "--renderer=gpu", "--help", "--version", "QT_QUICK_BACKEND"})
        EXPECT_NE(help.find(piece), std::string::npos) << piece;
}

TEST(CommandLineTexts, VersionIsTheProjectsOwn)
{
    // Compared whole, closing line break included; the std::string on the left is what makes +
    // join the parts.
    EXPECT_EQ(versionText(), std::string("Эхометрон ") + EKHOMETRON_EXPECTED_VERSION + "\n");
}

} // namespace
} // namespace ekhometron
