// gameclient: the game client. The program reads the options, points the file layer at the
// package and the documents folder (whose "assets" is the override directory) and runs the
// application shell, which brings the resources up to date, logs the player in and then runs
// the engine application: it builds the root scene and starts the first script.
#include "app/AppDelegate.h"
#include "app/Program.h"

// The engine's application object exists from load time; CCApplication registers it.
static AppDelegate s_appDelegate;

int main(int argc, char** argv)
{
    return Program::main(argc, argv, s_appDelegate);
}
