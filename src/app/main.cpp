/*
 * Parses the command line, then runs the app or exits with the parser's status.
 */
#include "app/AppOptions.h"
#include "app/App.h"

int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitStatus;
    return app::Run(*parsed.options);
}
