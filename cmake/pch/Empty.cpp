// Gives a target something to compile when its folder holds only headers.
