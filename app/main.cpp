// gameclient: the game client. Until the application shell starts the engine after its login,
// the program starts it directly: it reads the options, points the file layer at the package
// and the documents folder (whose "assets" is the override directory), opens the view and
// runs the engine application, which builds the root scene and starts the first script.
#include "app/AppDelegate.h"
#include "app/Program.h"

// The engine's application object exists from load time; CCApplication registers it.
static AppDelegate s_appDelegate;

int main(int argc, char** argv)
{
    return Program::main(argc, argv, s_appDelegate);
}
