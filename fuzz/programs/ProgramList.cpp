#include "Programs.h"

// Each program of the build gives its part; the build says which there are.
#ifdef PROGRAMS_HAVE_AGES
const Program& agesProgram();
#endif
#ifdef PROGRAMS_HAVE_CAGE
const Program& cageProgram();
#endif
#ifdef PROGRAMS_HAVE_TICKETS
const Program& ticketsProgram();
#endif
#ifdef PROGRAMS_HAVE_NUTS
const Program& nutsProgram();
#endif

const std::vector<Program>& programs()
{
    static const std::vector<Program> all{
#ifdef PROGRAMS_HAVE_AGES
        agesProgram(),
#endif
#ifdef PROGRAMS_HAVE_CAGE
        cageProgram(),
#endif
#ifdef PROGRAMS_HAVE_TICKETS
        ticketsProgram(),
#endif
#ifdef PROGRAMS_HAVE_NUTS
        nutsProgram(),
#endif
    };
    return all;
}
