#include "MainAssistCommands.h"

#include "Commands.h"
#include "CompletionController.h"
#include "HTMLfrm.h"

void MainAssistCommands::wire(HTMLfrm &window)
{
    window.commands().bind(CommandId::AnalyseTag, &window, [&window] { window.completion().tagAnalyse(); });
}
