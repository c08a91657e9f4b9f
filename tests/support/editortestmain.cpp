#include "tests/support/testmain.h"

#include "app/app.h"

// The editor's own application object, for tests of what reaches it.
int main(int argc, char **argv)
{
    return runTests<App>(argc, argv);
}
