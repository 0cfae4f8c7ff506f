/*
 * Shows the nuts window and runs the event loop.
 */
#include "Form1.h"
#include "FormsApplication.h"

int main(int argc, char* argv[])
{
    FormsApplication app(argc, argv, "nuts");
    nuts::Form1 form;
    form.show();
    return app.exec();
}
