// The page of the remote. It draws lamps only from the server's state.
"use strict";
