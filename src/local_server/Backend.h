/*
 * Builds the server's parts in the order of their declaration, passing earlier ones to later ones.
 * Moving a member above one that it is given would hand it an object not yet constructed.
 * Destruction runs backwards, so context, which holds the database, outlives the parts built on
 * it. The options and sockets are references and must outlive this struct.
 */
#pragma once

#include "local_server/LocalServer.h"
#include "local_server/accounts/Accounts.h"
#include "local_server/accounts/Tokens.h"
#include "local_server/chat/Sockets.h"
#include "local_server/clans/Clans.h"
#include "local_server/clans/Lives.h"
#include "local_server/rankings/Rankings.h"
#include "local_server/samples/SampleMates.h"
#include "local_server/samples/Seed.h"
#include "local_server/storage/Storage.h"

namespace nelka::local {

/// The server's data and rules, wired together for the endpoints to work on.
struct Backend {
    Backend(const Options& options, Sockets& sockets)
        : options(options), sockets(sockets), context(options.dataFolder, options.checkpoints) {}

    const Options& options;
    Sockets& sockets;
    Context context;
    Seed seed;
    Tokens tokens{context};
    Accounts accounts{context};
    Storage storage{context};
    Rankings rankings{context, seed, accounts, storage};
    Groups groups{context};
    Chat chat{context, sockets};
    Lives lives{accounts, groups, chat};
    Clans clans{context, accounts, groups, chat, lives, sockets};
    SampleMates sampleMates{context, accounts, groups, clans, lives};
};

}  // namespace nelka::local
