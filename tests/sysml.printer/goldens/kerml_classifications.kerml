package Classifications {
    class T;
    x;
    y = x istype T or x hastype z;
    z = (all T)#(3);
    a = x as T;
    b = x meta KerML::Feature;
} // package Classifications
