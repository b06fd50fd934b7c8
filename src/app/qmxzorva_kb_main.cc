// The knowledge-base author's tool: wiring only.
int main() { return 0; }
